#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one command line and gives its answer as one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);
