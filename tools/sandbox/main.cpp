#include <csignal>
#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "sandbox/Site.h"

namespace {

/// The file appears whole or not at all, so a script can wait for it as the sign that the sandbox is up.
void WriteSettings(const std::string& path, const std::string& settings) {
    const std::string draft = path + ".part";
    std::ofstream file(draft);
    file << settings << '\n';
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + draft);
    std::filesystem::rename(draft, path);
}

/// To be called before any thread starts, so that only `sigwait` receives these.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    int port = 0;
    std::string settingsPath;
    CLI::App options("Stands in for Pimlo's outside services on 127.0.0.1. No money moves.");
    options.add_option("--port", port, "Port to listen on; a free one by default")->check(CLI::Range(0, 65535));
    options.add_option("--write-settings", settingsPath, "File that receives the settings for the game's --settings");
    CLI11_PARSE(options, argc, argv);

    const sigset_t stopSignals = BlockStopSignals();
    const Sandbox::Site site(port);
    if (!settingsPath.empty()) WriteSettings(settingsPath, site.GameSettings());
    fmt::print("{}\n", site.Http.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pimlo-sandbox: {}\n", error.what());
    return 1;
}
