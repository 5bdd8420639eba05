/*
 * Picks the language and fills the text table from its "localization_" resource. One load runs in
 * the background and reports through _loadingComplete; the other switches at once and stores the
 * choice. Both fall back to English when the language has no file, and both end in
 * LoadLocalizationFile, which adds to a table without emptying it first. InitLocale has to follow
 * each change of language, since it sets the font flag.
 */
#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/SdkHooks.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/UserSettings.h"

namespace {

constexpr const char* kFallbackLanguage = "en";

std::string FileNameOf(std::string_view languageCode) { return Format("localization_{0}", languageCode); }

// Compares the text of the codes and not the pointers, because languageCode is a string_view.
bool IsSupported(std::string_view languageCode) {
    return std::ranges::count(LocalizationManager::SupportedLocales, languageCode) > 0;
}

/// A full disk must not leave the screens without texts.
void StoreLocale(const std::string& languageCode) {
    // Set before the save, so that the choice holds in memory even when writing fails.
    UserSettings::Instance().CurrentSettings().Locale = languageCode;
    Debug::Guard([] { UserSettings::Instance().SaveSettings(); });
}

// An empty text loads as no entries, so a missing file still lets the load finish and its callback
// run.
std::string OrNothing(std::optional<std::string> content) {
    if (!content)
        Debug::LogError(Format("{0} is missing, so keys show in place of texts", FileNameOf(kFallbackLanguage)));
    return std::move(content).value_or("");
}

}  // namespace

std::string LocalizationManager::LanguageCodeSuffix() const {
    // A stored choice is taken as it is; only the device's language is checked against
    // SupportedLocales.
    if (const auto& chosen = UserSettings::Instance().CurrentSettings().Locale) return *chosen;
    const std::string device = SdkHooks::Instance().DeviceLanguageCode();
    return IsSupported(device) ? device : kFallbackLanguage;
}

std::string LocalizationManager::LocalizationFileName() const { return FileNameOf(LanguageCodeSuffix()); }

std::string LocalizationManager::GetLanguageNativeName(const std::optional<std::string>& languageCode) const {
    const std::string code = languageCode ? *languageCode : LanguageCodeSuffix();
    if (code == "ms") return "Bahasa Melayu";
    if (code == "nb") return "Norsk bokmål";
    const std::optional<std::string> name = Unicode::NativeLanguageName(code);
    return name ? Unicode::ToTitle(*name, code) : "Unknown";
}

std::vector<std::string> LocalizationManager::LanguagesNamesList() const {
    const std::string device = SdkHooks::Instance().DeviceLanguageCode();
    std::vector<std::string> names;
    for (const char* code : SupportedLocales) {
        if (code != device) names.push_back(GetLanguageNativeName(code));
    }
    Unicode::Sort(names);
    // Put in after the sort, which could otherwise move it from the top. An unsupported device
    // language is not listed.
    if (IsSupported(device)) names.insert(names.begin(), GetLanguageNativeName(device));
    return names;
}

std::string LocalizationManager::GetLanguageCodeFromName(std::string_view nativeName) const {
    for (const char* code : SupportedLocales) {
        if (GetLanguageNativeName(code) == nativeName) return code;
    }
    return "--";
}

void LocalizationManager::InitLocale(std::string_view languageCode) {
    constexpr std::array kWideScripts{"zh", "zh-hans", "zh-hant", "ja", "ko"};
    _needsInternationnalFont = std::ranges::count(kWideScripts, languageCode) > 0;
}

void LocalizationManager::LoadLocalization(CallbackInvoker::EventCallback loadingComplete) {
    _loadingComplete = std::move(loadingComplete);
    const std::string code = LanguageCodeSuffix();
    Debug::Log("Loading loc : " + FileNameOf(code));
    InitLocale(code);
    Resources::ReadTextInBackground(FileNameOf(code), [this](std::optional<std::string> content) {
        if (content) return FinishBackgroundLoad(std::move(content));
        // Only the font flag moves to the fallback here; the stored choice stays, unlike in the
        // other overload.
        InitLocale(kFallbackLanguage);
        Resources::ReadTextInBackground(FileNameOf(kFallbackLanguage),
                                        std::bind_front(&LocalizationManager::FinishBackgroundLoad, this));
    });
}

void LocalizationManager::FinishBackgroundLoad(std::optional<std::string> content) {
    LoadLocalizationFile(OrNothing(std::move(content)), false);
    Debug::Log("Loading loc complete");
    CallOnce(_loadingComplete, std::any());
}

void LocalizationManager::LoadLocalization(const std::string& languageCode) {
    const auto switchTo = [this](const std::string& code) {
        // Must come first: LocalizationFileName below reads the language back from the settings.
        StoreLocale(code);
        InitLocale(code);
        return Resources::ReadText(LocalizationFileName());
    };
    // Loading only adds, so keys that the new language lacks would keep their old texts.
    // Currencies is not refilled here and needs a load of its own.
    _localizer.clear();
    Currencies.clear();
    std::optional<std::string> content = switchTo(languageCode);
    // The fallback replaces the requested language in the settings too.
    if (!content) content = switchTo(kFallbackLanguage);
    LoadLocalizationFile(OrNothing(std::move(content)), false);
}

void LocalizationManager::LoadLocalizationFile(std::string content, bool currencies) {
    _localizationFile = std::move(content);
    for (const std::string& line : Strings::SplitAtAny(Utf8::WithoutByteOrderMark(_localizationFile), "\r\n")) {
        const size_t separator = line.find(';');
        // Skips lines with no key or no separator. Only the first ';' divides, so "Play;Go; now"
        // gives the key "play" and the text "Go; now"; a currency key keeps its case.
        if (separator == 0 || separator == std::string::npos) continue;
        const std::string key = line.substr(0, separator);
        (currencies ? Currencies[key] : _localizer[Unicode::ToLower(key)]) = line.substr(separator + 1);
    }
    _substitutions.clear();
}
