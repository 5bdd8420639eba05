/*
 * Renames an unreadable file to the next numbered name beside it and then prunes older copies,
 * taking both the new number and the copies to remove from one scan of the folder.
 */
#include "engine/core/SetAside.h"

#include <charconv>
#include <filesystem>
#include <map>

std::optional<std::string> SetAside(const std::string& path, int keep) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    const std::filesystem::path original(path);
    const std::string prefix = original.stem().string() + ".unreadable";
    const std::string extension = original.extension().string();
    const auto numbered = [&](int number) {
        return (original.parent_path() / (prefix + std::to_string(number) + extension)).string();
    };

    std::map<int, std::string> kept;  // by number, oldest first
    for (const auto& entry : std::filesystem::directory_iterator(original.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(extension)) continue;
        const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - extension.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole middle must be a plain positive number: "a.unreadable12.json" counts as 12,
        // while "a.unreadable012.json" is neither counted nor removed.
        if (error == std::errc() && end == digits.data() + digits.size() && number > 0 && !digits.starts_with('0'))
            kept.emplace(number, entry.path().string());
    }

    const std::string target = numbered(kept.empty() ? 1 : kept.rbegin()->first + 1);
    // Comes before the pruning, so a rename that throws costs no older copy.
    std::filesystem::rename(path, target);
    // `kept` lacks the new copy, hence `>=`: with `keep` 3 and copies 1, 2 and 3, number 4 is made
    // and 1 goes.
    for (auto copy = kept.begin(); copy != kept.end() && static_cast<int>(kept.size()) >= keep; copy = kept.erase(copy))
        std::filesystem::remove(copy->second, ignored);
    return target;
}
