/*
 * Writes sums of money as short texts. The variants differ in how they round and in which decimals
 * they drop.
 */
#include <cmath>

#include "cash/util/CultureConverter.h"
#include "cash/util/HelperFuncs.h"

namespace HelperFuncs {
namespace {

constexpr double kCentsPerDollar = 100;
constexpr double kHalfCent = 0.5 / kCentsPerDollar;

std::string WithoutTrailingZeros(double dollars) {
    std::string text = Format("{0:f2}", dollars);
    // "4.90" becomes "4.9" and "5.00" becomes "5.", which then loses its point. The point shields
    // the zeros of "100.00".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

std::string AutoDoubleCash(double cash) {
    // 4.990000001 is cut to 499 cents and stays 4.99; rounded up directly it would become 5. A
    // real excess counts: 4.9912 gives 5.
    const double cents = std::floor(cash * 10'000) / 100;
    return WithoutTrailingZeros(std::ceil(cents) / kCentsPerDollar);
}

std::string AutoDoubleCash(double cash, double minerror) {
    // With `minerror` 0.005, 4.999 gives "5", 4.903 gives "4.9" and 4.87 stays "4.87".
    if (std::abs(cash - std::round(cash)) < minerror) return Format("{0:f0}", cash);
    if (std::abs(cash - std::round(cash * 10) / 10) < minerror) return Format("{0:f1}", cash);
    return Format("{0:f2}", cash);
}

std::string AutoDoubleCash45(double cash) {
    return WithoutTrailingZeros(std::round(cash * kCentsPerDollar) / kCentsPerDollar);
}

std::string AutoDoubleCashOld(double cash) { return AutoDoubleCash(cash, kHalfCent); }

std::string AutoDoubleCashEx(double cash) {
    return Format(std::abs(cash - std::round(cash)) < kHalfCent ? "{0:f0}" : "{0:f2}", cash);
}

double DoubleCashUp(double cash) { return CultureConverter::ToDouble(AutoDoubleCash(cash)); }

std::string CurrencyToStringStart0(int type, double value) {
    // std::llrint by default rounds halves to even: 12.5 gives "12%", 12.6 gives "13%".
    return type == 0 ? "$" + AutoDoubleCash(value) : Format("{0}%", std::llrint(value));
}

std::string CurrencyToStringStart1(int type, double value) { return CurrencyToStringStart0(type - 1, value); }

std::string NumberToDotNumber(int number) {
    std::string text = ToText(number);
    // -1234 becomes "-1,234". Without the test, -999 would become "-,999".
    if (number < -999 || number > 999) text.insert(text.size() - 3, ",");
    return text;
}

}  // namespace HelperFuncs
