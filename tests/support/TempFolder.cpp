/*
 * Makes a uniquely named folder under the system's temporary one, and deletes the whole tree at
 * the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// mkdtemp replaces the six X's in place, so _path then holds the real name.
TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "pimlo-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failed removal without throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = *this / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
