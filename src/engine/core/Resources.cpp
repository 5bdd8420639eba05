/*
 * Finds files by name in the installed folder and reads or loads them, at once, in the background
 * or through a cache. Names go through Locate, which treats one that leads out of the folder as
 * missing. Background reads wait in a queue until Poll, on a later frame, hands their text to the
 * callbacks in the order they were asked for.
 */
#include "engine/core/Resources.h"

#include <deque>
#include <filesystem>
#include <future>

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace {

constexpr std::string_view kTextExtensions[] = {".json", ".txt"};

struct BackgroundRead {
    uint64_t Frame;
    std::future<std::optional<std::string>> Text;
    std::function<void(std::optional<std::string>)> Done;
};

using BackgroundReads = std::deque<BackgroundRead>;

std::string InstalledFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programs(SDL_GetBasePath(), SDL_free);
    return (std::filesystem::path(programs ? programs.get() : ".") / "../share/pimlo").lexically_normal();
}

}  // namespace

Resources::Resources() : _folder(InstalledFolder()) {}

const std::string& Resources::Folder() { return Services::Get<Resources>()._folder; }

bool Resources::StaysInside(std::string_view name) {
    // Folding the dots first lets a/../b through as b, but not a/../../b, which becomes ../b. A
    // null byte would end the path early for the system, before the extension.
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    return !path.empty() && path.is_relative() && *path.begin() != ".." && name.find('\0') == name.npos;
}

std::optional<std::string> Resources::Locate(std::string_view name, std::span<const std::string_view> extensions) {
    if (!StaysInside(name)) return std::nullopt;
    for (const std::string_view extension : extensions) {
        std::string path = fmt::format("{}/{}{}", Folder(), name, extension);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
    const auto path = Locate(name, kTextExtensions);
    return path ? ReadFile(*path) : std::nullopt;
}

void Resources::ReadTextInBackground(std::string_view name, std::function<void(std::optional<std::string>)> done) {
    // Only the read runs on the other thread; the file is located here, on the caller's.
    auto read = [path = Locate(name, kTextExtensions)] { return path ? ReadFile(*path) : std::nullopt; };
    Services::Get<BackgroundReads>().push_back({Time::Frame(), std::async(std::launch::async, read), std::move(done)});
}

void Resources::Poll() {
    auto& reads = Services::Get<BackgroundReads>();
    // A read asked for in frame 10 is due at the first Poll of a later frame. If it isn't done by
    // then, get waits for it, so a slow disk doesn't shift the delivery.
    while (!reads.empty() && reads.front().Frame < Time::Frame()) {
        BackgroundRead read = std::move(reads.front());
        // Removed before the callback runs, as that may ask for another read.
        reads.pop_front();
        Logger::Guard([&] { read.Done(read.Text.get()); });
    }
}

Bytes Resources::ReadWhole(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    return std::move(*bytes);
}

std::shared_ptr<void> Resources::LoadCached(std::type_index type, std::string_view name,
                                            std::span<const std::string_view> extensions, Loader load) {
    // A new entry starts null and stays so when the file is missing or fails to load, so later
    // calls return null without trying or logging again.
    const auto [entry, isNew] = Services::Get<Resources>()._assets.try_emplace({type, std::string(name)});
    const auto path = isNew ? Locate(name, extensions) : std::nullopt;
    if (!path) return entry->second;
    try {
        entry->second = load(*path);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("Cannot load {}: {}", *path, error.what()));
    }
    return entry->second;
}
