/*
 * Reads the options, builds one driver and runs it on standard input until it quits or the input
 * ends; an exception that gets this far is printed to standard error and ends in a failing exit
 * status.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "drive/Commands.h"
#include "drive/Driver.h"

int main(int argc, char** argv) try {
    const std::map<std::string, Platform> platforms{
        {"Android", Platform::Android}, {"iOS", Platform::iOS}, {"Editor", Platform::Editor}};
    DriverOptions options;
    std::string platform = "Android";
    // Starts from the defaults, so without --size the same values are written back after parsing.
    std::vector<int> size{options.Width, options.Height};

    CLI::App parser("Plays Pimlo with no window: one command a line in, one line of JSON out.", "pimlo-drive");
    parser.add_option("--data-dir", options.DataFolder, "The folder for the saves")->required();
    parser.add_option("--settings", options.SettingsFile, "Overrides addresses and keys from a flat JSON object");
    parser.add_option("--seed", options.Seed, "Seeds both generators");
    parser.add_option("--size", size, "The screen in pixels, as 540x960")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, Bitmap::kMaxSide));
    parser.add_option("--platform", platform, "What the host reports")->check(CLI::IsMember(platforms));
    parser.add_option("--device-model", options.Device.Model, "What the host reports");
    parser.footer(CommandHelp());
    // The macro returns from main on a bad option or a call for help, so no driver is built then.
    CLI11_PARSE(parser, argc, argv);
    options.Width = size[0];
    options.Height = size[1];
    options.Device.Platform = platforms.at(platform);

    Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // std::endl flushes, so a caller that waits on a pipe gets each answer before it sends the
        // next command.
        if (!line.empty()) std::cout << RunCommand(driver, line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pimlo-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
