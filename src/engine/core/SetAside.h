#pragma once

#include <optional>
#include <string>

/// Moves a file that can't be read out of the way as "name.unreadableN.ext", N one above the highest in use, and
/// removes the oldest such copies beyond `keep`, so that a launch loop on a bad file can't fill the disk. Gives the
/// new path, or nothing when there was no file. Throws std::system_error when the file can't be moved.
std::optional<std::string> SetAside(const std::string& path, int keep = 3);
