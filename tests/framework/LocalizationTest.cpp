/*
 * Exercises the text system from the packaged language files down to single placeholders. Some
 * tests load a small table with LoadLocalizationFile and read it back through Localize, Format and
 * their relatives, while others load a packaged language by its code. All of this goes through the
 * one LocalizationManager instance, and the chosen language is kept in the user settings, from
 * where a load without a code takes it up after a relaunch.
 */
#include <algorithm>
#include <set>

#include "engine/text/Strings.h"
#include "framework/SdkHooks.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedTextField.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/UserSettings.h"
#include "support/FrameworkTest.h"

namespace {

using Texts = std::vector<std::string>;

class LocalizationTest : public FrameworkTest {
protected:
    static LocalizationManager& Manager() { return LocalizationManager::Instance(); }

    // Returns how often the callback ran. It must not have run by the time the call returns, which
    // the first check proves, and three frames are allowed for the load. The counter is a local
    // captured by reference, so the load has to end within those frames.
    int LoadInBackground() {
        int reports = 0;
        Manager().LoadLocalization([&](const std::any&) { ++reports; });
        EXPECT_EQ(reports, 0);
        RunFrames(3);
        return reports;
    }
};

/// Each key of a packaged file with the placeholders of its text.
std::map<std::string, std::multiset<std::string>> Outline(const std::string& language) {
    const Regex placeholder(R"(\{\d+\}|\$\w+)");
    std::map<std::string, std::multiset<std::string>> outline;
    const std::string file = Resources::ReadText("localization_" + language).value();
    for (const std::string& line : Strings::Split(file, "\n", Strings::Empty::Drop)) {
        // Without a semicolon find gives npos, so the whole line becomes the key and the length
        // check below fails. An empty text fails as well: "a;" has length 2, which is not above 1
        // + 1.
        const auto [entry, isNew] = outline.try_emplace(line.substr(0, line.find(';')));
        EXPECT_TRUE(isNew && line.size() > entry->first.size() + 1)
            << "repeated or empty in " << language << ": " << line;
        // The search resumes one character after the start of a match. What remains of "{0}" or
        // "$name" cannot match again without its first character, so each placeholder is counted
        // once, and the multiset keeps repeats.
        for (auto match = placeholder.Find(line); match; match = placeholder.Find(line, match->Offset + 1)) {
            entry->second.insert(line.substr(match->Offset, match->Length));
        }
    }
    return outline;
}

TEST_F(LocalizationTest, ThePackagedLanguagesHaveTheSameKeysAndPlaceholders) {
    const auto english = Outline("en");
    for (const char* language : LocalizationManager::SupportedLocales) {
        std::vector<std::pair<std::string, std::multiset<std::string>>> different;
        // Both maps iterate in key order, as this algorithm requires. Pairs compare by key and
        // then by placeholders, so a key whose placeholders differ is reported from both sides.
        std::ranges::set_symmetric_difference(Outline(language), english, std::back_inserter(different));
        for (const auto& [key, placeholders] : different) ADD_FAILURE() << key << " differs in " << language;
    }
    // Offers with character content need a text under their id, and the other offers must not have
    // one.
    for (const auto& offer : LocalRegistryManager::Config().Offers) {
        EXPECT_EQ(english.contains(offer->Id), offer->Content == Offer::kCharacter) << offer->Id.Value();
    }
}

TEST_F(LocalizationTest, LinesReferencesAndEscapesExpand) {
    // The keys repeat and vary in case, and line ends are mixed, so that one table covers parsing
    // as well as expansion.
    Manager().LoadLocalizationFile(
        "Semi;a;b \r;skipped\nno separator\r\ntwice;1\ntwice;2\npair;{0}&{1}\nname;Émile\nÉté;summer\n"
        "nested;<$outer>\nouter;$name, $unknown\nprice;US$5, $ 6 $\nfilled;$pair{x,y}! $name{}\ngap;$pair{;y,}\n"
        "open;$pair{x,y\nfrench;Quoi ? Oui ! Donc :\\na&nbsp;b",
        false);
    // Keys are found whatever their case, É included. A text runs past further semicolons up to
    // the carriage return, and the later of two equal keys wins. An unknown reference leaves its
    // bare name, so "US$5" becomes "US5", while a dollar sign with no word after it stays. In
    // "gap" the semicolon and the comma both part arguments: an empty one and "y" fill {0}&{1} as
    // "&y".
    for (const auto& [key, text] : {std::pair{"sEMI", "a;b "},
                                    {"twice", "2"},
                                    {"éTÉ", "summer"},
                                    {"No Separator", "No Separator"},
                                    {"nested", "<Émile, unknown>"},
                                    {"price", "US5, $ 6 $"},
                                    {"filled", "x&y! Émile"},
                                    {"gap", "&y"},
                                    {"open", "x&y"},
                                    {"french", "Quoi\u00A0? Oui\u00A0! Donc\u00A0:\na\u00A0b"}}) {
        EXPECT_EQ(Localize(key), text);
    }
    // Arguments are localized too, so "name" arrives as Émile, while "20" is no key and stays. Too
    // few arguments throw.
    EXPECT_EQ(Manager().Format("pair", {"name", "20"}), "Émile&20");
    EXPECT_THROW(Manager().Format("pair", {"name"}), FormatError);
    EXPECT_EQ(Scene::Root().AddChild("Label").Add<LocalizedTextField>("name").Value, "Émile");
}

TEST_F(LocalizationTest, ACircleOfReferencesEndsWithAnError) {
    // From a the text grows as "1", then "2" from b, and the reference back to a is left as its
    // name: "12a". In c, d is expanded twice side by side, which must not count as a circle.
    Manager().LoadLocalizationFile("a;1$B\nb;2$a\nc;$d$d\nd;$e\n", false);
    EXPECT_EQ(Localize("a"), "12a");
    EXPECT_EQ(TakeLogged("in a circle"), 1);
    EXPECT_EQ(Localize("c"), "ee") << "the same text twice is no circle";
}

TEST_F(LocalizationTest, PluralsColoursAndCapitals) {
    Manager().LoadLocalizationFile("cat;cat\nmouse_plural;mice $cat\nelement_fire;fire", false);
    // With no cat_plural in the table, the plural is the singular with an s.
    EXPECT_EQ(Manager().Localize("cat", 1) + Manager().Localize("cat", 2), "catcats");
    // LocalizePlural finds mouse_plural but leaves the reference inside it unexpanded.
    EXPECT_EQ(Manager().LocalizePlural("Mouse"), "mice $cat");
    // Only whole words take the colour, and é counts as a letter, so neither "fires" nor "éfire"
    // matches. The 7F is 127, half of 255 rounded down.
    EXPECT_EQ(Manager().PrettyPrint("Fire, fires and éfire fire", 0.5f),
              "<color=#7F0000>Fire</color>, fires and éfire <color=#7F0000>fire</color>");
    EXPECT_EQ(LocalizationManager::AutoCaps("élan vital-now x2y"), "Élan Vital-Now X2y");
}

TEST_F(LocalizationTest, TimesShowTheirTwoLargestUnits) {
    Manager().LoadLocalization("en");
    // A second unit that is zero is left out, not replaced by a smaller one: a day and 59 seconds
    // is "1 day". One hour and 125 seconds is 1h 2m 5s and loses its seconds. Negative spans give
    // an empty text.
    for (const auto& [seconds, brief, rough, text] : {std::tuple{86'400 + 59, false, false, "1 day"},
                                                      {2 * 86'400 + 3600, false, false, "2 days 1 hour"},
                                                      {3600 + 125, true, false, "1h 2m"},
                                                      {150, true, false, "2m 30s"},
                                                      {150, true, true, "2m"},
                                                      {0, false, false, "0 second"},
                                                      {-5, true, false, ""}}) {
        EXPECT_EQ(Manager().LocalizeTime(TimeSpan::FromSeconds(seconds), brief, rough), text);
    }
}

TEST_F(LocalizationTest, LanguagesAreListedByNativeNameWithTheDevicesFirst) {
    SdkHooks::Instance().DeviceLanguageCode = [] { return "it"; };
    // The device's language leads, and the others follow in order of their native names.
    EXPECT_EQ(Manager().LanguagesNamesList(), (Texts{"Italiano", "Deutsch", "English", "Español", "Français"}));
    EXPECT_EQ(Manager().GetLanguageNativeName(), "Italiano");
    EXPECT_EQ(Manager().GetLanguageNativeName("qq"), "Unknown");
    EXPECT_EQ(Manager().GetLanguageCodeFromName("Español"), "es");
    // Unlike keys, native names must match in case, and "--" stands for no match.
    EXPECT_EQ(Manager().GetLanguageCodeFromName("español"), "--");
    SdkHooks::Instance().DeviceLanguageCode = [] { return "ja"; };
    EXPECT_EQ(Manager().LanguageCodeSuffix(), "en");
}

TEST_F(LocalizationTest, AChoiceIsRememberedAndAMissingLanguageFallsBackToEnglish) {
    Manager().LoadLocalization("de");
    Relaunch();
    EXPECT_EQ(LoadInBackground(), 1);
    EXPECT_EQ(Localize("no_button"), "Nein");

    // A reference into the live settings, so the checks below see what the manager itself writes
    // there.
    std::optional<std::string>& locale = UserSettings::Instance().CurrentSettings().Locale;
    locale = "ko";
    EXPECT_EQ(LoadInBackground(), 1);
    EXPECT_EQ(Localize("no_button"), "No");
    EXPECT_EQ(locale, "ko") << "only a switch stores the fallback";
    // The background load above shows English but leaves "ko" stored. This call names a language,
    // and so stores the one that was really loaded.
    Manager().LoadLocalization("ko");
    EXPECT_EQ(locale, "en");
}

TEST_F(LocalizationTest, WithoutEvenEnglishTheLoadCompletesAndKeysShow) {
    const TempFolder empty;
    // The empty folder replaces the packaged resources, so the fallback to English fails as well.
    // The callback must still come once, or whoever waits for the load would hang.
    UseResources(empty);
    EXPECT_EQ(LoadInBackground(), 1);
    EXPECT_EQ(TakeLogged("localization_en is missing"), 1);
    EXPECT_EQ(Localize("ok_button"), "ok_button");
}

TEST_F(LocalizationTest, AListOfKeysKeepsItsGaps) {
    using TextList = std::vector<std::optional<std::string>>;
    LocalizationManager& texts = LocalizationManager::Instance();
    texts.LoadLocalizationFile("yes;Ja", false);
    // A null entry stays null at its place, while an unknown key comes back as its own text.
    const TextList keys{"YES", std::nullopt, "unknown"};
    EXPECT_EQ(texts.Localize(keys), (TextList{"Ja", std::nullopt, "unknown"}));
}

}  // namespace
