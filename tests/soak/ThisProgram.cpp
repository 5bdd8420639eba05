/*
 * Gathers the command line and the environment as strings it owns, then hands pointers into them
 * to posix_spawnp, which looks up the first word in PATH. It doesn't wait for the child: the
 * caller has to reap the id it gets.
 */
#include "soak/ThisProgram.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

pid_t SpawnThisProgram(const std::vector<std::string>& prefix, const std::string& filter,
                       const std::vector<std::string>& variables, const std::string& logFile) {
    std::vector<std::string> arguments = prefix;
    std::istringstream emulator(PIMLO_EMULATOR);
    for (std::string word; emulator >> word;) arguments.push_back(word);
    // Resolved here, since the link itself would name whichever program opens it, such as the
    // prefix's.
    arguments.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    arguments.insert(arguments.end(), {"--gtest_filter=" + filter, "--gtest_also_run_disabled_tests"});

    std::vector<std::string> environment = variables;
    const auto isSet = [&](std::string_view variable) {
        // The name keeps its '=', so that "A=1" replaces "A=2" but leaves "AB=2" alone.
        const std::string_view name = variable.substr(0, variable.find('=') + 1);
        return std::ranges::any_of(variables, [&](std::string_view set) { return set.starts_with(name); });
    };
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("GTEST_") && !isSet(text)) environment.emplace_back(text);
    }

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Comes after the open, so that stderr follows stdout into the log.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv, envp;
    // Pointers are taken once both lists are complete, as a growing vector moves its strings.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (!failed) return child;
    // posix_spawnp returns its error instead of setting errno.
    errno = failed;
    return -1;
}
