#pragma once

#include <map>
#include <optional>
#include <string>

/// Makes the system calls that write files fail while it lives. The program is linked with those calls wrapped.
class FailingDisk {
public:
    static constexpr int kEveryCall = -1;
    /// As an error: the process dies at that call, as if killed, with `kDeathStatus`.
    static constexpr int kDeath = -1;
    static constexpr int kDeathStatus = 86;

    /// A call that was made to fail.
    struct Failure {
        /// "open", "write", "fsync", "close" or "rename"; on a folder "open folder", "fsync folder" or "close folder".
        std::string Call;
        /// Its errno.
        int Error = 0;
        /// The file that it opens, writes, flushes, closes or renames to. For a folder, the file renamed into it last,
        /// whose rename the folder's flush makes last.
        std::string File;
    };

    /// Fails the call of that number, counted from 0, with `error` as its errno.
    FailingDisk(int failingCall, int error);
    /// Fails each call of the map's numbers with its error.
    explicit FailingDisk(std::map<int, int> failures);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// How many calls it has seen.
    int Calls() const { return _calls; }
    /// The last call that was made to fail, if any was.
    const std::optional<Failure>& LastFailure() const { return _lastFailure; }

    /// For the wrappers.
    static bool Fails(const char* call, const std::string& file);

private:
    /// By call, or `kEveryCall`.
    std::map<int, int> _failures;
    int _calls = 0;
    std::optional<Failure> _lastFailure;
};
