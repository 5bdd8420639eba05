#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + '/' + std::string(name); }
    /// Writes a file, with the folders above it, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};
