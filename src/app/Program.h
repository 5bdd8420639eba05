#pragma once

#include <functional>
#include <string>

/// Shows a player why the game stopped, in a title and a message.
using TellThePlayer = std::function<void(const std::string& title, const std::string& message)>;

/// The program `pimlo`: reads its command line and plays until the player quits. What stops it is printed on standard
/// error, and handed to `tell` as well, for a player who started the game from a menu and has no terminal to read.
/// Returns the exit status.
int RunProgram(int argc, const char* const* argv, const TellThePlayer& tell);
