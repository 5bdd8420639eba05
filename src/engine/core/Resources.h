#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Bytes.h"

/// The files packaged with the game, by name: the path below the resource folder, without its extension.
class Resources {
public:
    /// Uses the folder that is installed beside the program.
    Resources();
    explicit Resources(std::string folder) : _folder(std::move(folder)) {}

    static const std::string& Folder();

    /// Whether a name, joined to a folder, still lies in that folder.
    static bool StaysInside(std::string_view name);
    /// The file of that name with the first of `extensions` that exists. A name can't lead out of the folder.
    static std::optional<std::string> Locate(std::string_view name, std::span<const std::string_view> extensions);

    /// A ".json" or ".txt" resource.
    static std::optional<std::string> ReadText(std::string_view name);
    /// The same, read on another thread. `done` runs in the next frame, so a slow disk never changes the order of
    /// things.
    static void ReadTextInBackground(std::string_view name, std::function<void(std::optional<std::string>)> done);

    /// The shared asset of that name: null when there is none, or when its file is damaged, which is logged.
    /// `T` lists its `kExtensions` and has `static std::shared_ptr<T> Decode(Bytes)`, which throws on bad data, or,
    /// to read the file itself, `static std::shared_ptr<T> Open(const std::string& path)`, which throws on bad data.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        Loader load = nullptr;
        if constexpr (requires(const std::string& path) { T::Open(path); }) {
            load = [](const std::string& path) -> std::shared_ptr<void> { return T::Open(path); };
        } else {
            load = [](const std::string& path) -> std::shared_ptr<void> { return T::Decode(ReadWhole(path)); };
        }
        return std::static_pointer_cast<T>(LoadCached(typeid(T), name, T::kExtensions, load));
    }

    /// For the frame loop: completes the background reads of earlier frames.
    static void Poll();

private:
    using Loader = std::shared_ptr<void> (*)(const std::string& path);

    /// Throws std::runtime_error when the file can't be read.
    static Bytes ReadWhole(const std::string& path);
    static std::shared_ptr<void> LoadCached(std::type_index type, std::string_view name,
                                            std::span<const std::string_view> extensions, Loader load);

    std::string _folder;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _assets;
};
