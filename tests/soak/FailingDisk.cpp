#include "soak/FailingDisk.h"

#include <cerrno>
#include <cstdarg>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// What a descriptor was opened on. A folder's fsync, which makes a rename last, is told from that of a file's bytes.
struct Opened {
    std::string Path;
    bool Folder = false;
};

thread_local FailingDisk* current = nullptr;
thread_local std::map<int, Opened> opened;
thread_local std::string lastRenamed;

bool IsFolder(int descriptor) {
    const auto found = opened.find(descriptor);
    return found != opened.end() && found->second.Folder;
}

/// The file that a call on this descriptor is part of writing.
std::string FileOf(int descriptor) {
    const auto found = opened.find(descriptor);
    if (found == opened.end()) return "";
    return found->second.Folder ? lastRenamed : found->second.Path;
}

}  // namespace

FailingDisk::FailingDisk(int failingCall, int error) : FailingDisk(std::map<int, int>{{failingCall, error}}) {}
FailingDisk::FailingDisk(std::map<int, int> failures) : _failures(std::move(failures)) { current = this; }
FailingDisk::~FailingDisk() { current = nullptr; }

bool FailingDisk::Fails(const char* call, const std::string& file) {
    if (!current) return false;
    auto failure = current->_failures.find(kEveryCall);
    if (failure == current->_failures.end()) failure = current->_failures.find(current->_calls++);
    if (failure == current->_failures.end()) return false;
    if (failure->second == kDeath) _exit(kDeathStatus);
    current->_lastFailure = Failure{.Call = call, .Error = failure->second, .File = file};
    errno = failure->second;
    return true;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    const bool folder = flags & O_DIRECTORY;
    if (FailingDisk::Fails(folder ? "open folder" : "open", folder ? lastRenamed : path)) return -1;
    const int file = __real_open(path, flags, mode);
    if (file >= 0) opened[file] = {.Path = path, .Folder = folder};
    return file;
}

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // A byte short each time, as a disk may be, so that a failure can also come with the file half written.
    if (FailingDisk::Fails("write", FileOf(file))) return -1;
    return __real_write(file, bytes, current && count > 1 ? count - 1 : count);
}

int __wrap_fsync(int file) {
    return FailingDisk::Fails(IsFolder(file) ? "fsync folder" : "fsync", FileOf(file)) ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    const char* call = IsFolder(file) ? "close folder" : "close";
    const std::string path = FileOf(file);
    opened.erase(file);
    const int result = __real_close(file);
    return FailingDisk::Fails(call, path) ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    if (FailingDisk::Fails("rename", to)) return -1;
    const int result = __real_rename(from, to);
    if (result == 0) lastRenamed = to;
    return result;
}
}
// NOLINTEND(bugprone-reserved-identifier)
