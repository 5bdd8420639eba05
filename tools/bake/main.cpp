/*
 * Runs one bake from the command line and turns its outcome into an exit code: 0 on success, 1
 * after an exception whose message goes to stderr.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/Bake.h"
#include "bake/source/Statement.h"

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    try {
        CLI::App app("Turns a text source of art/ into the standard file that the game loads.", "pimlo-bake");
        app.add_option("source", source, "A .font, .image, .atlas, .model or .sound file")->required();
        app.add_option("output", output, "The file to write")->required();
        // The macro returns from main by itself when parsing fails or help is asked for.
        CLI11_PARSE(app, argc, argv);
        bake::Bake(source, output);
        return 0;
    } catch (const bake::SourceError& error) {
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", source, error.what());
    }
    return 1;
}
