#pragma once

#include <map>
#include <string>

/// Makes the system calls that write files fail while it lives. The program is linked with those calls wrapped.
class FailingDisk {
public:
    static constexpr int kEveryCall = -1;
    /// As an error: the process dies at that call, as if killed, with `kDeathStatus`.
    static constexpr int kDeath = -1;
    static constexpr int kDeathStatus = 86;

    /// Fails the call of that number, counted from 0, with `error` as its errno.
    FailingDisk(int failingCall, int error);
    /// Fails each call of the map's numbers with its error.
    explicit FailingDisk(std::map<int, int> failures);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// How many calls it has seen.
    int Calls() const { return _calls; }
    /// The name of the last call that was made to fail; empty while there was none.
    const std::string& FailedCall() const { return _failedCall; }

    /// For the wrappers.
    static bool Fails(const char* call);

private:
    /// By call, or `kEveryCall`.
    std::map<int, int> _failures;
    int _calls = 0;
    std::string _failedCall;
};
