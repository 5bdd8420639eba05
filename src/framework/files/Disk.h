#pragma once

#include <optional>
#include <string>

#include "engine/core/Bytes.h"

/// Whole files by path. Whatever fails throws std::system_error, with the path in its message.
namespace Disk {

bool Exists(const std::string& path);
Bytes Read(const std::string& path);
/// A crash or a full disk leaves the previous file whole.
void Write(const std::string& path, ByteView bytes);
/// As safe as `Write`.
void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);
void Remove(const std::string& path);

/// Moves a file that can't be read out of the way as "name.unreadableN.ext", N one above the highest in use, and
/// removes the oldest such copies beyond `keep`, so that a launch loop on a bad file can't fill the disk. Gives the
/// new path, or nothing when there was no file.
std::optional<std::string> SetAside(const std::string& path, int keep = 3);

}  // namespace Disk
