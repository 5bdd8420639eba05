#include "cash/fields/CreditCard.h"

#include "cash/util/HelperChars.h"
#include "engine/crypto/Crypto.h"

namespace CreditCard {
namespace {

struct Brand {
    std::string_view Prefix;
    std::string_view Name;
};

// The first match counts.
constexpr Brand kBrands[] = {
    {"50", "Maestro"}, {"58", "Maestro"},  {"63", "Maestro"}, {"67", "Maestro"}, {"51", "Master"},
    {"52", "Master"},  {"53", "Master"},   {"54", "Master"},  {"55", "Master"},  {"37", "Master"},
    {"35", "JCB"},     {"62", "Unionpay"}, {"4", "Visa"},     {"6", "Discover"}, {"7", "Gasoline"},
};

constexpr std::string_view kBase64Symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr std::string_view kScrambledSymbols = "/CeiqIUXZ1clkLs9gzTVBWnfj3Orov2Gba5REJD4MKHNytpQd0A6S+8PmYuFwxh7.";
static_assert(kBase64Symbols.size() == kScrambledSymbols.size());

}  // namespace

bool IsLuhnValid(std::string_view cardNumber) {
    int sum = 0;
    bool doubled = cardNumber.size() % 2 == 0;
    for (const char digit : cardNumber) {
        if (!HelperFuncs::IsNumberChar(digit)) return false;
        const int value = (digit - '0') * (doubled ? 2 : 1);
        sum += value > 9 ? value - 9 : value;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

std::string_view GetBINName(std::string_view cardNumber) {
    for (const Brand& brand : kBrands) {
        if (cardNumber.starts_with(brand.Prefix)) return brand.Name;
    }
    return "";
}

int GetBINNameIdx(std::string_view cardNumber) {
    if (cardNumber.size() < 2) return -1;
    if (cardNumber.starts_with("37")) return 2;
    if (cardNumber.starts_with('5')) return 1;
    return cardNumber.starts_with('4') ? 0 : -1;
}

std::string Encrypt(std::string_view s) {
    std::string text = Crypto::ToBase64(s);
    for (char& symbol : text) symbol = kScrambledSymbols[kBase64Symbols.find(symbol)];
    return text;
}

}  // namespace CreditCard
