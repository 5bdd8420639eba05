#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

/// Starts this test program again for the tests that `filter` names, disabled ones too, with its output in `logFile`.
/// It runs under `prefix` and then under the emulator that this one runs under, since an emulated program can't start
/// another of its kind by itself. It gets this one's environment less the shards, which would leave it nothing to run,
/// and `variables` (each "NAME=VALUE") in place of any of the same name. Returns the id of the process started: that
/// of the prefix's program, or of the emulator, which then runs the test; -1 with `errno` set when none could be.
pid_t SpawnThisProgram(const std::vector<std::string>& prefix, const std::string& filter,
                       const std::vector<std::string>& variables, const std::string& logFile);
