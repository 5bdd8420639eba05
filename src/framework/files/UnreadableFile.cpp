/*
 * Holds the writable-folder path behind a failed read from Note until SetAside, which moves that
 * file away before its replacement is written.
 */
#include "framework/files/UnreadableFile.h"

#include "framework/Debug.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"

bool UnreadableFile::Note(const std::string& fileName) {
    const std::optional<std::string> path = FileManager::GetFilePath(fileName);
    // A packaged file is never written over.
    if (path && path->starts_with(FileManager::PersistentDataPath() + "/")) _path = path;
    return _path.has_value();
}

void UnreadableFile::SetAside() {
    if (!_path) return;
    if (const auto kept = Disk::SetAside(*_path)) Debug::LogWarning("A file that cannot be read was kept as " + *kept);
    // Reached only when nothing threw, so a failed move stays noted for another try.
    _path.reset();
}
