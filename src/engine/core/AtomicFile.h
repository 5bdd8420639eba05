#pragma once

#include "engine/core/Bytes.h"

/// A file being written beside its destination, which it replaces in one step on `Commit` and otherwise never.
/// Whatever fails throws std::system_error.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(ByteView bytes);
    /// Done only once the folder has the new name on disk too. A failure of that comes after the replacement, so the
    /// new file may be in place all the same: a caller must not take it for either.
    void Commit();

private:
    /// Names the file that failed, which may be the temporary one.
    static void Check(bool succeeded, const std::string& failedPath);

    std::string _path;
    std::string _temporaryPath;
    int _descriptor = -1;
    bool _committed = false;
};
