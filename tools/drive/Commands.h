#pragma once

#include <string>
#include <string_view>

class Driver;

/// A line for each command, for --help; the command `help` answers with the same lines.
std::string CommandHelp();

/// Carries out one command line and gives its answer as one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);
