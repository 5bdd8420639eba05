/*
 * Loads the packaged settings into one map and lets callers read or replace its entries by key.
 * The static methods reach that map through `Find`, which asks Services for the shared instance
 * and so loads the packaged file on first use. That load fixes which keys exist and the type of
 * each. Later changes pass through `Set`, which can replace a value but can't add a key or turn
 * text into a flag.
 */
#include "engine/core/Settings.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/json/JsonValue.h"

namespace {

// The type comes from the stored value, so the message tells what the key needs, not what was
// given.
[[noreturn]] void ThrowWrongType(std::string_view key, const Settings::Value& current) {
    const char* type = std::holds_alternative<bool>(current) ? "true or false" : "a string";
    throw SettingsError(fmt::format("The setting \"{}\" must be {}", key, type));
}

/// What a setting must look like, so that a wrong one stops the launch and not its first use much later.
struct Shape {
    std::string_view Key;
    std::string_view Rule;
    bool (*Holds)(const std::string& text);
};

constexpr Shape kShapes[] = {
    // The player's files are encrypted under this. An empty one protects nothing, and one holding a NUL would be cut
    // short wherever it is taken as a C string.
    {"secretKey", "must not be empty", [](const std::string& text) { return !text.empty(); }},
    {"secretKey", "must not hold a NUL character",
     [](const std::string& text) { return text.find('\0') == std::string::npos; }},
    // An AES key: a card checkout's page scripts can't be read under any other length.
    {"payCenterAppSecret", "must have 16, 24 or 32 bytes",
     [](const std::string& text) { return text.size() == 16 || text.size() == 24 || text.size() == 32; }},
};

// A key may have several rules, as `secretKey` has; they are tested in table order and the first
// broken one throws. Listed keys must hold text, since `std::get` is asked for a string.
void CheckShape(std::string_view key, const Settings::Value& value) {
    for (const Shape& shape : kShapes) {
        if (shape.Key == key && !shape.Holds(std::get<std::string>(value)))
            throw SettingsError(fmt::format("The setting \"{}\" {}", key, shape.Rule));
    }
}

// Whatever is not a boolean goes to `AsString`; `Override` rules out other types before it calls
// this.
Settings::Value ValueOf(JsonReader value) {
    return value.IsBool() ? Settings::Value(value.AsBool()) : value.AsString();
}

void ForEachSetting(std::string_view json, const std::function<void(const std::string&, JsonReader)>& visit) {
    try {
        // The visitor runs inside the `try` too, so a JsonError from reading a member also becomes
        // a SettingsError, while a SettingsError it throws passes through unchanged.
        JsonValue::Parse(json).Reader().ForEachMember(visit);
    } catch (const JsonError& error) {
        throw SettingsError(fmt::format("Settings must be one flat JSON object: {}", error.what()));
    }
}

}  // namespace

Settings::Settings() {
    const std::optional<std::string> packaged = Resources::ReadText("Settings");
    if (!packaged)
        throw SettingsError(fmt::format("Settings.json is missing from {}; reinstall the game", Resources::Folder()));
    // Writes to `_values` directly: `Find` would ask Services for an instance that is not
    // registered until this constructor returns, and so start building another.
    ForEachSetting(*packaged, [&](const std::string& key, JsonReader value) { _values[key] = ValueOf(value); });
}

const std::string& Settings::Text(std::string_view key) {
    const Value& value = Find(key);
    if (!std::holds_alternative<std::string>(value)) ThrowWrongType(key, value);
    return std::get<std::string>(value);
}

bool Settings::Flag(std::string_view key) {
    const Value& value = Find(key);
    if (!std::holds_alternative<bool>(value)) ThrowWrongType(key, value);
    return std::get<bool>(value);
}

void Settings::Set(std::string_view key, Value value) {
    Value& current = Find(key);
    if (current.index() != value.index()) ThrowWrongType(key, current);
    // Both checks come before the assignment, so a refused value leaves the old one in place.
    CheckShape(key, value);
    current = std::move(value);
}

void Settings::Override(std::string_view json) {
    // Members take effect one by one, so those before a bad one stay applied when it throws.
    ForEachSetting(json, [](const std::string& key, JsonReader value) {
        // Stops numbers, nulls and nested values here, where the key is known and can be named;
        // for an unknown key `Find` throws first.
        if (!value.IsBool() && !value.IsString()) ThrowWrongType(key, Find(key));
        Set(key, ValueOf(value));
    });
}

void Settings::OverrideFromFile(const std::string& path) {
    const std::optional<Bytes> json = ReadFile(path);
    if (!json) throw SettingsError(fmt::format("Cannot read the settings file {}; check its path", path));
    try {
        Override(*json);
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", path, error.what()));
    }
}

Settings::Value& Settings::Find(std::string_view key) {
    auto& values = Services::Get<Settings>()._values;
    const auto found = values.find(key);
    if (found != values.end()) return found->second;
    throw SettingsError(
        fmt::format("There is no setting \"{}\"; {}/Settings.json lists them all", key, Resources::Folder()));
}
