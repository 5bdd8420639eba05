/*
 * Converts colours, versions, prices and numbers to and from the texts that players and reports
 * see, and makes up random names. Currency codes come from a fixed table first and from the
 * device's region only for symbols that several currencies share. The bucket functions turn exact
 * values into coarse ranges, two of them through the same helper.
 */
#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/GameVersion.h"
#include "framework/utils/VelmoraUtils.h"

namespace VelmoraUtils {
namespace {

constexpr int kFirstDecentHour = 10;

// The blank that ends three of the symbols is how the stores write them.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kCurrencyCodes[] = {
    {"€", "EUR"},   {"$b", "BOB"},  {"R$", "BRL"},  {"лв", "BGN"},  {"₡", "CRC"},   {"Kč", "CZK"},  {"Ft", "HUF"},
    {"₹ ", "INR"},  {"Rp", "IDR"},  {"₪", "ILS"},   {"CHF", "CHF"}, {"RM", "MYR"},  {"₨", "PKR"},   {"S/.", "PEN"},
    {"₱", "PHP"},   {"zł", "PLN"},  {"lei", "RON"}, {"руб", "RUB"}, {"R", "ZAR"},   {"₩", "KRW"},   {"NT$", "TWD"},
    {"฿ ", "THB"},  {"₺ ", "TRY"},  {"₴", "UAH"},   {"₫", "VND"},
    {"\u062F.\u0645.", "MAD"}, {"\uFDFC", "SAR"}, {"\u062F.\u0625.", "AED"},
};
// clang-format on

/// Symbols that several currencies use, and that only the region can tell apart.
constexpr std::array kSharedSymbols{"$", "£", "¥", "Kr"};

// A name takes one syllable from each list in turn, which is why only the first has capitals. The
// blank that ends a line inside a list keeps its last syllable apart from the first of the next
// line.
constexpr std::array kSyllables{
    "Al Ch De E Ek El Et Ga Gar Ha Han Her Ho I Il Is Ja Ka Ki L La Le Me Mi Na Ny O Ph Po Qu Ra Ri S Sa So T Tor Th "
    "U Urn Ve Xe Y Ze Zo Zel Mo Em Ar Wh Bu Dy Os Or Ol As Amek Eld Ma Lu Ja Khal Ta",

    "a an d do du e eith em en gro i l la lan li lo lu lilu lv m ma mai man n ne no o ol oz ru ra ren ri ro s y sa so "
    "tan to u uk un va van ve ven yo g oi ya yo oya uki ouga anya oki an eke mor any nnon cy cky zel dro ba",

    "ai arm ath dakan den di dir dn dra eek en han in ine ir kal kan khan lo lelo lor mi mok nar ne nor ole or orm "
    "ran ren ri stein t tar tar thrad tine tok tor touk un ur vor wad ya our los set ser cer cet em et etto netto nk "
    "o gi dorf liu chan charm dur go macto ken tha",
};

// The upper edge belongs to a bucket: with a step of 10 and a maximum of 60, both 12 and 20
// seconds give "10s-20s", and 61 gives ">60s". Negative values fall into the first bucket. A step
// of zero or less skips the loop, which would otherwise never end.
std::string Bucket(double value, int step, int max, std::string_view unit) {
    for (int64_t start = 0; step > 0 && start < max; start += step) {
        if (value <= static_cast<double>(start + step)) return Format("{0}{2}-{1}{2}", start, start + step, unit);
    }
    return Format(">{0}{1}", max, unit);
}

void EraseFirst(std::string& text, char mark) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.erase(at, 1);
}

}  // namespace

Color ParseColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        Debug::LogWarning(Format("Invalid COLOR : {0}", hex));
        return kWhite;
    }
    uint32_t bits = 0;
    // Eight digits just fill the 32 bits, so overflow cannot happen. The parse stops at the first
    // character that is no hexadecimal digit, and the end pointer shows it.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size()) {
        throw FormatError(Format("\"{0}\" is not hexadecimal", hex));
    }
    // "FF000080" gives the colour FF0000 from the upper bits and an alpha of 128 / 255 from the
    // lowest eight.
    return hex.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

// Alpha is dropped and fractions are cut off, so a channel of 0.5 becomes 127, or "7F".
std::string RGBToHex(Color color) {
    const auto channel = [](float value) { return static_cast<int>(Clamp01(value) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// Half past eight becomes ten o'clock on the same day, and two in the afternoon stays.
DateTime FitIntoDecenthours(DateTime time) { return std::max(time, time.Date().AddHours(kFirstDecentHour)); }

// An unknown, empty client version does not count as deprecated, nor does one equal to the
// server's.
bool IsClientVersionDeprecated(std::string_view clientVersion, std::string_view serverVersion) {
    return !clientVersion.empty() && ParseGameVersion(clientVersion) < ParseGameVersion(serverVersion);
}

std::optional<std::string> GetCurrencySymbol(std::string_view symbol) {
    for (const auto& [known, isoCode] : kCurrencyCodes) {
        if (symbol == known) return std::string(isoCode);
    }
    if (std::ranges::count(kSharedSymbols, symbol) == 0) return std::nullopt;
    const Unicode::Currency local = Unicode::RegionCurrency();
    // "$" yields a code only where the region's own currency is written "$"; elsewhere the answer
    // is nothing rather than a guess.
    return local.Symbol == symbol ? std::optional(local.IsoCode) : std::nullopt;
}

std::string GetFormatFromISO(double amount, const std::string& isoCode, std::string_view defaultFormat) {
    const auto& formats = LocalizationManager::Instance().Currencies;
    const auto found = formats.find(isoCode);
    // A currency without a pattern gives the default text as it stands, or the bare amount with
    // two decimals if there is none.
    if (found == formats.end()) return defaultFormat.empty() ? Format("{0:0.00}", amount) : std::string(defaultFormat);

    // Rounding matters because 19.99 * 100 falls just short of 1999 in floating point, and cutting
    // it off would lose a cent.
    const int64_t cents = std::llround(amount * 100);
    if (cents % 100 != 0) return Format(found->second, cents / 100, Format("{0:00}", std::abs(cents % 100)));
    // The pattern takes whole units and cents apart: 4.99 fills in 4 and "99", while 5.00 fills in
    // 5 and nothing. The separator would then be left hanging, so the first point and the first
    // comma are erased.
    std::string text = Format(found->second, cents / 100, "");
    EraseFirst(text, '.');
    EraseFirst(text, ',');
    return text;
}

std::string ElapsedSince(DateTime start, int step, int max) {
    return Bucket((DateTime::UtcNow() - start).TotalSeconds(), step, max, "s");
}

std::string BucketValue(double value, int step, int max) { return Bucket(value, step, max, ""); }

int BucketIntValue(int value, int step, int max) {
    if (step == 0 || max == 0) throw std::invalid_argument("A bucket needs a step and a maximum");
    // The percentage is rounded up and then cut down to a multiple of the step: 2 of 3 with a step
    // of 5 is 66.7, then 67, then 65. Values above the maximum give more than 100.
    return static_cast<int>(std::ceil(100.0 * value / max)) / step * step;
}

// 100 gives 128, 64 stays 64, and anything below one gives 1. The argument must not exceed 2^30,
// the largest power of two that an int holds.
int PowerOfTwo(int n) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1)))); }

std::string GenerateRandomName() {
    std::string name;
    for (const char* list : kSyllables) {
        // "Al", "an" and "tor" would make "Alantor".
        const std::vector<std::string> syllables = Strings::Split(list, " ");
        name += Random::Gameplay().Pick(syllables);
    }
    return name;
}

}  // namespace VelmoraUtils
