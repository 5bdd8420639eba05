#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// One line that says what is wrong with the settings. It names the key and never the value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The addresses, keys and pass phrases of an installation. The packaged "Settings" resource holds every key, with
/// its development value. Everything here throws SettingsError for an unknown key or the wrong type.
class Settings {
public:
    using Value = std::variant<std::string, bool>;

    Settings();

    static const std::string& Text(std::string_view key);
    static bool Flag(std::string_view key);

    static void Set(std::string_view key, Value value);
    /// Applies a flat JSON object.
    static void Override(std::string_view json);
    static void OverrideFromFile(const std::string& path);

private:
    static Value& Find(std::string_view key);

    std::map<std::string, Value, std::less<>> _values;
};
