/*
 * Runs the benchmark once in a fresh data folder and prints its report as a table or as JSON.
 * Errors go to stderr with a failing exit code.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/Benchmark.h"
#include "engine/json/Json.h"

namespace {

/// A data folder for one launch, so that every run is a first one.
struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(Path); }

    std::string Path = std::filesystem::temp_directory_path() / fmt::format("pimlo-bench-{}", getpid());
};

}  // namespace

int main(int argc, char** argv) try {
    // Comes first, so that the time to the first frame includes parsing the options.
    const SystemClock sinceStart;
    CLI::App options("Times 1,200 frames of a run, 300 in each scenery, in a real window.", "pimlo-bench");
    bool asJson = false;
    uint64_t seed = 1;
    options.add_flag("--json", asJson, "Print the figures as JSON");
    options.add_option("--seed", seed, "Play another track");
    CLI11_PARSE(options, argc, argv);

    // Declared before the benchmark and so destroyed after it: the folder goes once the game is
    // closed. On an exception this happens before the handler below runs.
    const ScratchFolder data;
    Benchmark benchmark(data.Path, seed);
    const double firstFrameMs = sinceStart.Seconds() * 1000;
    const Report report(benchmark.TimeEveryScenery(), firstFrameMs);
    fmt::print("{}\n", asJson ? ToJson(report) : report.ToTable());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pimlo-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
