#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include "engine/text/Regex.h"
#include "engine/time/TimeSpan.h"
#include "framework/CallbackInvoker.h"

/// The texts of the current language, by key. Keys match in any case, and a missing one shows as itself.
class LocalizationManager {
public:
    static constexpr std::array SupportedLocales{"de", "en", "es", "fr", "it"};

    static LocalizationManager& Instance() { return Services::Get<LocalizationManager>(); }

    /// Price formats by ISO code.
    std::map<std::string, std::string> Currencies;
    bool ForceInternationnalFont = false;

    // Languages.
    /// The player's choice, else the device's language if it is supported, else "en".
    std::string LanguageCodeSuffix() const;
    std::string LocalizationFileName() const;
    /// Of the current language when no code is given.
    std::string GetLanguageNativeName(const std::optional<std::string>& languageCode = std::nullopt) const;
    /// The device's language first, and the rest sorted.
    std::vector<std::string> LanguagesNamesList() const;
    /// "--" for a name that is none of ours.
    std::string GetLanguageCodeFromName(std::string_view nativeName) const;
    void InitLocale(std::string_view languageCode);
    bool NeedsInternationnalFont() const { return _needsInternationnalFont || ForceInternationnalFont; }

    // Loading.
    /// Loads the current language in the background.
    void LoadLocalization(CallbackInvoker::EventCallback loadingComplete);
    /// Switches at once, and remembers the choice.
    void LoadLocalization(const std::string& languageCode);
    /// Adds the lines of the form "key;text".
    void LoadLocalizationFile(std::string content, bool currencies);

    // Texts.
    /// As stored.
    std::string GetVal(std::string_view key) const;
    /// With `$key` and `$key{a,b}` references and the escapes expanded.
    std::string Localize(std::string_view key) const;
    std::string Localize(std::string_view key, int amount) const;
    std::vector<std::optional<std::string>> Localize(std::span<const std::optional<std::string>> keys) const;
    std::string LocalizePlural(std::string_view key) const;
    /// Fills the key's text with the localized arguments. Throws FormatError when they don't match.
    std::string Format(std::string_view key, const std::vector<std::string>& argumentKeys) const;
    /// The two largest units, such as "2h 5m".
    std::string LocalizeTime(TimeSpan span, bool shortTime, bool lowPrecision) const;
    /// Those that were asked for and shown as themselves.
    const std::set<std::string>& MissingKeys() const { return _missingKeys; }

    /// Wraps the names of the elements in colour tags.
    std::string PrettyPrint(std::string text, float colorFactor = 1, float colorOffset = 0);
    static std::string AutoCaps(std::string_view text);

private:
    /// The keys being expanded, outermost first.
    using KeyTrail = std::vector<std::string>;

    void FinishBackgroundLoad(std::optional<std::string> content);
    std::string Expand(std::string_view key, KeyTrail& trail) const;
    std::string ExpandReferences(std::string text, KeyTrail& trail) const;
    void BuildSubstitutions();

    std::string _localizationFile;
    /// Compiled for the first text that has a reference.
    mutable std::optional<Regex> _regex;
    std::unordered_map<std::string, std::string> _localizer;
    mutable std::set<std::string> _missingKeys;
    /// Words and their colours, in the order in which they are applied.
    std::vector<std::pair<std::string, std::string>> _substitutions;
    bool _needsInternationnalFont = false;
    CallbackInvoker::EventCallback _loadingComplete;
};

/// Short for the call that every screen makes.
inline std::string Localize(std::string_view key) { return LocalizationManager::Instance().Localize(key); }
