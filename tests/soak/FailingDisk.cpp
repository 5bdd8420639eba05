#include "soak/FailingDisk.h"

#include <cerrno>
#include <cstdarg>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace {

thread_local FailingDisk* current = nullptr;
/// So that the fsync of a folder, which makes a rename last, is told from that of a file's own bytes.
thread_local std::set<int> folders;

}  // namespace

FailingDisk::FailingDisk(int failingCall, int error) : FailingDisk(std::map<int, int>{{failingCall, error}}) {}
FailingDisk::FailingDisk(std::map<int, int> failures) : _failures(std::move(failures)) { current = this; }
FailingDisk::~FailingDisk() { current = nullptr; }

bool FailingDisk::Fails(const char* call) {
    if (!current) return false;
    auto failure = current->_failures.find(kEveryCall);
    if (failure == current->_failures.end()) failure = current->_failures.find(current->_calls++);
    if (failure == current->_failures.end()) return false;
    if (failure->second == kDeath) _exit(kDeathStatus);
    current->_failedCall = call;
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
    if (FailingDisk::Fails(flags & O_DIRECTORY ? "open folder" : "open")) return -1;
    const int file = __real_open(path, flags, mode);
    if (file >= 0 && flags & O_DIRECTORY) folders.insert(file);
    return file;
}

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // A byte short each time, as a disk may be, so that a failure can also come with the file half written.
    return FailingDisk::Fails("write") ? -1 : __real_write(file, bytes, current && count > 1 ? count - 1 : count);
}

int __wrap_fsync(int file) {
    return FailingDisk::Fails(folders.contains(file) ? "fsync folder" : "fsync") ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    const bool folder = folders.erase(file) > 0;
    const int result = __real_close(file);
    return FailingDisk::Fails(folder ? "close folder" : "close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return FailingDisk::Fails("rename") ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)
