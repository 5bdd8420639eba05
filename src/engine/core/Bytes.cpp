/*
 * Reads a file in one go: its size is asked first, and a read that falls short of it gives
 * nothing.
 */
#include "engine/core/Bytes.h"

#include <filesystem>
#include <fstream>

std::optional<Bytes> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    Bytes bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}
