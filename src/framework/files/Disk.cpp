/*
 * Reads and writes whole files, with `AtomicFile` behind `Write` and `Copy`.
 */
#include "framework/files/Disk.h"

#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/SetAside.h"

namespace Disk {

bool Exists(const std::string& path) {
    // The error code keeps the call from throwing, so an unreachable path counts as absent, as
    // does a folder.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Bytes Read(const std::string& path) {
    std::optional<Bytes> bytes = ReadFile(path);
    if (!bytes) throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
    return std::move(*bytes);
}

void Write(const std::string& path, ByteView bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }
// On POSIX systems this replaces a file already at `to`. It fails between different file systems.
void Move(const std::string& from, const std::string& to) { std::filesystem::rename(from, to); }
// Removing a file that isn't there is no error.
void Remove(const std::string& path) { std::filesystem::remove(path); }

std::optional<std::string> SetAside(const std::string& path, int keep) { return ::SetAside(path, keep); }

}  // namespace Disk
