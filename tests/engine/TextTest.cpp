/*
 * Checks the text helpers one by one, mostly with input at the edge of what they accept: doubled
 * braces, damaged UTF-8, embedded NULs, letters that change length with their case. Lengths and
 * offsets are in bytes unless a test says otherwise, as Utf8::Length does by counting code points.
 * The locale tests change ICU's process-wide default, so they do it through a guard that puts the
 * former one back.
 */
#include <gtest/gtest.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/text/Url.h"
#include "engine/text/Utf8.h"

namespace {

using Texts = std::vector<std::string>;

TEST(Format, FillsPlaceholdersAndShapesNumbers) {
    EXPECT_EQ(Format("{1}{0}{1} {{0}}", "a", std::string("b")), "bab {0}");
    // The zeros give a least width in digits, not a limit: 123 keeps its three, and the minus sign
    // of -07 is not counted.
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 5, 123, -7), "05:123:-07");
    // Halves round away from zero: 0.125 gives 0.13 and 2.5 gives 3, where rounding to even would
    // give 0.12 and 2. A negative number that rounds to zero loses its sign.
    EXPECT_EQ(Format("{0:0.00} {1:f1} {2:0.00} {3:f0}", 0.125, 2, -0.001, 2.5f), "0.13 2.0 0.00 3");
    // A float prints the shortest digits that identify it as a float. Widened to double first, the
    // same value shows its binary error.
    EXPECT_EQ(Format("{0} {1} {2} {3}", 5.0, 4.99f, double{4.99f}, true), "5 4.99 4.989999771118164 True");
    for (const char* bad : {"{1}", "{0", "0}", "{x}", "{}", "{0:q}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Strings, SplitsReplacesAndParses) {
    // Adjacent and trailing separators each leave an empty part; the next case drops such parts.
    EXPECT_EQ(Strings::Split("a--b----", "--"), (Texts{"a", "b", "", ""}));
    EXPECT_EQ(Strings::SplitAtAny(",1; 2", ",; ", Strings::Empty::Drop), (Texts{"1", "2"}));
    // Text that was put in is not searched again, or replacing "a" by "aa" would never end.
    EXPECT_EQ(Strings::ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Strings::Parse<int>(" -12 "), -12);
    for (const char* bad : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(Strings::Parse<int>(bad)) << bad;
}

TEST(Utf8, DamagedSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé€😀")), "aé€😀");
    EXPECT_EQ(Utf8::Length("aé€😀"), 4u);
    // FF can start no sequence and gives one replacement; E2 82, a three-byte sequence cut short,
    // gives one for both its bytes.
    EXPECT_EQ(Utf8::Decode("a\xFF\xE2\x82"), U"a\uFFFD\uFFFD");
}

TEST(Unicode, CasesTrimsSortsAndNamesLanguages) {
    EXPECT_EQ(Unicode::ToLower("ÉÑI"), "éñi");
    EXPECT_EQ(Unicode::ToUpper("straße"), "STRASSE");
    // The signs @ [ ` { are the ASCII neighbours of the letter ranges, so a range check that is
    // off by one would change them.
    EXPECT_EQ(Unicode::ToLower("Key_A-Z@[`{~9"), "key_a-z@[`{~9");
    EXPECT_EQ(Unicode::ToUpper("key_a-z@[`{~9"), "KEY_A-Z@[`{~9");
    EXPECT_EQ(Unicode::ToLower(std::string_view("A\0B", 3)), std::string_view("a\0b", 3));
    EXPECT_EQ(Unicode::Trim("\u00A0 a b\n"), "a b");
    Texts words{"Zoo", "école", "apple", "Esel"};
    Unicode::Sort(words);
    // Sorting by bytes would put the capitals first and "école" last.
    EXPECT_EQ(words, (Texts{"apple", "école", "Esel", "Zoo"}));
    EXPECT_EQ(Unicode::NativeLanguageName("fr"), "français");
    EXPECT_FALSE(Unicode::NativeLanguageName("qq"));
}

/// Makes a locale the device's for as long as it lives.
class DeviceLocale {
public:
    explicit DeviceLocale(const char* name) { SetDefault(icu::Locale(name)); }
    ~DeviceLocale() { SetDefault(_before); }

private:
    // A function of its own, because ASSERT_TRUE returns from the function it stands in and so
    // cannot be used in a constructor or destructor.
    static void SetDefault(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale, status);
        ASSERT_TRUE(U_SUCCESS(status));
    }

    // Members are initialised before the constructor's body runs, so this holds the locale from
    // before the change.
    icu::Locale _before = icu::Locale::getDefault();
};

std::string SymbolOf(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    std::string text;
    return symbols.getSymbol(which).toUTF8String(text);
}

TEST(Unicode, NumbersAndMoneyFollowTheDeviceLocaleAsItsSymbolsHaveThem) {
    {
        const DeviceLocale german("de_DE");
        EXPECT_EQ(Unicode::LocalNumber(1.5f), "1,5");
        EXPECT_EQ(Unicode::RegionCurrency().Symbol, "€");
        EXPECT_EQ(Unicode::RegionCurrency().IsoCode, "EUR");
    }
    for (const char* name : {"en_US", "fr_CH", "hi_IN", "ar_EG", "ja_JP", "fa_IR", "und"}) {
        const DeviceLocale device(name);
        UErrorCode status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
        ASSERT_TRUE(U_SUCCESS(status)) << name;
        // The separator comes from ICU's data for the locale, but the digits stay 0 to 9 even
        // where the locale has its own, as in ar_EG.
        EXPECT_EQ(Unicode::LocalNumber(2.25f),
                  "2" + SymbolOf(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol) + "25")
            << name;
        EXPECT_EQ(Unicode::RegionCurrency().Symbol, SymbolOf(symbols, icu::DecimalFormatSymbols::kCurrencySymbol))
            << name;
        EXPECT_EQ(Unicode::RegionCurrency().IsoCode, SymbolOf(symbols, icu::DecimalFormatSymbols::kIntlCurrencySymbol))
            << name;
    }
}

TEST(Regex, MatchesWordsOfAnyScriptAtByteOffsets) {
    const auto match = Regex(R"(\$\w+)").Find("$a é $año!", 1);
    ASSERT_TRUE(match);
    // "$a", a space, the two bytes of é and a space come first, which makes 6. The match "$año"
    // has 5 bytes because ñ takes two.
    EXPECT_EQ(match->Offset, 6u);
    EXPECT_EQ(match->Length, 5u);
    EXPECT_FALSE(Regex("a").Find("a", 2));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(Url, EscapesValuesAndAddresses) {
    EXPECT_EQ(Url::Escape("a b&é=~"), "a%20b%26%C3%A9%3D~");
    // Only characters that no address may hold are escaped, so the "%26" already there does not
    // become "%2526".
    EXPECT_EQ(Url::EscapeIllegal("mailto:a@b?x=c d\n%26"), "mailto:a@b?x=c%20d%0A%26");
}

}  // namespace
