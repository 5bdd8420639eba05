#include "engine/core/AtomicFile.h"

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// Makes a rename last through a power cut. A file system that can't says EINVAL, and then the file is as safe as it
/// can be; any other failure may lose the rename, so the write is not done.
void FlushFolderOf(const std::string& path) {
    const std::string folderPath = std::filesystem::absolute(path).parent_path();
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
    const bool flushed = fsync(folder) == 0 || errno == EINVAL;
    const int error = errno;
    const bool closed = close(folder) == 0;
    if (!flushed || !closed) {
        throw std::system_error(flushed ? errno : error, std::generic_category(), "Cannot write " + path);
    }
}

}  // namespace

// The name is fixed, so that what a crash leaves behind is reused and does not pile up.
AtomicFile::AtomicFile(std::string path) : _path(std::move(path)), _temporaryPath(_path + ".tmp") {
    _descriptor =
        open(_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(_descriptor >= 0, _temporaryPath);
}

AtomicFile::~AtomicFile() {
    if (_descriptor >= 0) close(_descriptor);
    if (!_committed) unlink(_temporaryPath.c_str());
}

void AtomicFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        Check(written > 0, _temporaryPath);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void AtomicFile::Commit() {
    Check(fsync(_descriptor) == 0, _temporaryPath);
    Check(close(std::exchange(_descriptor, -1)) == 0, _temporaryPath);
    Check(rename(_temporaryPath.c_str(), _path.c_str()) == 0, _path);
    _committed = true;
    FlushFolderOf(_path);
}

void AtomicFile::Check(bool succeeded, const std::string& failedPath) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot write " + failedPath);
}
