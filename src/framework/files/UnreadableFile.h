#pragma once

#include <optional>
#include <string>

/// The stored file of a document that could not be read. It may be sound all the same (under another pass phrase,
/// say), so it is moved out of the way before a new document is written in its place, never overwritten.
class UnreadableFile {
public:
    /// After a read of `fileName` that gave nothing: notes the file of the writable folder that it came from. False
    /// when there was none, since then the document was only missing.
    bool Note(const std::string& fileName);
    /// Before a write: moves the noted file aside. Throws when it can't, so that the write does not go ahead.
    void SetAside();

private:
    std::optional<std::string> _path;
};
