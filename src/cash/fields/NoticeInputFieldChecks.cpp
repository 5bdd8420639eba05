#include "cash/fields/CreditCard.h"
#include "cash/fields/NoticeInputField.h"
#include "cash/util/HelperChars.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/time/DateTime.h"

namespace {

constexpr size_t kShortestCardNumber = 14;
constexpr size_t kShortestCvc = 3;
constexpr size_t kShortestPassword = 6;
constexpr size_t kInviteCodeLength = 6;
constexpr size_t kShortDate = std::string_view("MM/YY").size();
constexpr size_t kLongDate = std::string_view("MM/YYYY").size();

constexpr const char* kWrongDate = "Please enter the correct credit card date";
constexpr const char* kWrongAmount = "Please enter the correct amount!";

constexpr int kLastYear = 2099;

/// Two digits stand for a year of this century.
std::optional<int> FullYear(std::string_view text) {
    constexpr int kCentury = 2000;
    const auto number = Strings::Parse<int>(text);
    if (!number) return std::nullopt;
    return *number <= kLastYear - kCentury ? *number + kCentury : *number;
}

bool IsExpiryYear(std::string_view text) {
    const auto year = FullYear(text);
    return year && *year >= DateTime::Now().Year() && *year <= kLastYear;
}

/// A card stays good until its month is over.
bool IsExpiryMonth(std::string_view monthText, std::string_view yearText) {
    constexpr int kMonths = 12;
    const auto month = Strings::Parse<int>(monthText);
    if (!month || *month < 1 || *month > kMonths) return false;
    const DateTime now = DateTime::Now();
    return FullYear(yearText) > now.Year() || *month >= now.Month();
}

}  // namespace

size_t NoticeInputField::Length() const { return Utf8::Length(Value()); }

bool NoticeInputField::Judge(bool passes, std::string_view warning, bool showR) {
    if (noticePanel && !passes) noticePanel->SetW(warning);
    if (noticePanel && passes && showR) noticePanel->SetR("");
    return passes;
}

bool NoticeInputField::CheckModeValue() {
    if (_mode == NIFType::Email) return CheckEmail(false);
    return _mode == NIFType::EnName && CheckFirstName(false);
}

bool NoticeInputField::CheckCardNumber(bool showR) {
    const std::string digits = ToCardNumber();
    return Judge(digits.size() >= kShortestCardNumber && CreditCard::IsLuhnValid(digits),
                 "Please enter the correct credit card number", showR);
}

bool NoticeInputField::CheckDateLen7(bool showR) {
    const auto parts = Strings::Split(Value(), "/");
    return Judge(Length() >= kShortDate - 1 && parts.size() > 1, kWrongDate) &&
           Judge(Length() == kShortDate || Length() == kLongDate, "Please enter 2 or 4 digit year") &&
           Judge(IsExpiryYear(parts[1]), "Please enter the correct year") &&
           Judge(IsExpiryMonth(parts[0], parts[1]), kWrongDate, showR);
}

bool NoticeInputField::CheckDateLen5(bool showR) {
    return Judge(Length() >= kShortDate && Strings::Contains(Value(), "/"), kWrongDate, showR);
}

bool NoticeInputField::CheckCVC(bool showR) {
    return Judge(Length() >= kShortestCvc, "Please enter the correct credit card CVC", showR);
}

bool NoticeInputField::CheckFirstName(bool showR) { return CheckFilled("Please enter the correct First Name", showR); }

bool NoticeInputField::CheckLastName(bool showR) { return CheckFilled("Please enter the correct Last Name", showR); }

bool NoticeInputField::CheckEmail(bool showR) {
    return Judge(HelperFuncs::IsEmailString(Value()), "Email format is not correct", showR);
}

bool NoticeInputField::CheckPassword(bool showR) {
    return Judge(Length() >= kShortestPassword, "Password format is not correct", showR);
}

// A currency sign and a digit.
bool NoticeInputField::CheckCash(double /*limit*/) { return Judge(Length() >= 2, kWrongAmount); }

bool NoticeInputField::CheckCashNoMark(double limit) {
    return Judge(!Value().starts_with('.') && Strings::Parse<double>(Value()) >= limit, kWrongAmount);
}

bool NoticeInputField::CheckInviteCode() { return Judge(Length() == kInviteCodeLength, "Code format is not correct"); }
