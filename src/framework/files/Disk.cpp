#include "framework/files/Disk.h"

#include <charconv>
#include <filesystem>
#include <map>

#include "engine/core/AtomicFile.h"

namespace Disk {

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Bytes Read(const std::string& path) {
    std::optional<Bytes> bytes = ReadFile(path);
    if (!bytes) throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
    return std::move(*bytes);
}

void Write(const std::string& path, ByteView bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }
void Move(const std::string& from, const std::string& to) { std::filesystem::rename(from, to); }
void Remove(const std::string& path) { std::filesystem::remove(path); }

std::optional<std::string> SetAside(const std::string& path, int keep) {
    if (!Exists(path)) return std::nullopt;
    const std::filesystem::path original(path);
    const std::string prefix = original.stem().string() + ".unreadable";
    const std::string extension = original.extension().string();
    const auto numbered = [&](int number) {
        return (original.parent_path() / (prefix + std::to_string(number) + extension)).string();
    };

    std::map<int, std::string> kept;  // by number, oldest first
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(original.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(extension)) continue;
        const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - extension.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() && number > 0 && !digits.starts_with('0'))
            kept.emplace(number, entry.path().string());
    }

    const std::string target = numbered(kept.empty() ? 1 : kept.rbegin()->first + 1);
    Move(path, target);
    for (auto copy = kept.begin(); copy != kept.end() && static_cast<int>(kept.size()) >= keep; copy = kept.erase(copy))
        std::filesystem::remove(copy->second, ignored);
    return target;
}

}  // namespace Disk
