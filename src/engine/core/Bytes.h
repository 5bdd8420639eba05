#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Binary data. It shares its type with text, because files, replies and ciphers carry either.
using Bytes = std::string;
using ByteView = std::string_view;

/// The whole file, or nothing when it can't be read.
std::optional<Bytes> ReadFile(const std::string& path);
