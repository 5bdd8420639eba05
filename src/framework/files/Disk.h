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

/// The engine's `SetAside` (engine/core/SetAside.h), beside the other operations on whole files.
std::optional<std::string> SetAside(const std::string& path, int keep = 3);

}  // namespace Disk
