#include "cash/fields/NoticeInputField.h"

#include "cash/ChildPath.h"
#include "cash/fields/CreditCard.h"
#include "cash/util/HelperChars.h"
#include "engine/text/Strings.h"
#include "engine/time/DateTime.h"

namespace {

constexpr char32_t kRefused = 0;
constexpr int kZipCodeUSLength = 5;
constexpr size_t kCardGroup = 4;
constexpr int kMonths = 12;

bool Accepts(NIFType mode, const std::string& text, char32_t c) {
    using namespace HelperFuncs;
    switch (mode) {
        case NIFType::Email: return IsEmailChar(c);
        case NIFType::CardNumber: return IsCardNumberChar(c);
        // The slash after the month comes by itself; one that is typed or pasted as well would double it.
        case NIFType::CreditDate: return IsCreditDateChar(c) && !(c == '/' && Strings::Contains(text, "/"));
        case NIFType::EnName: return IsEnNameChar(c);
        case NIFType::CVC:
        case NIFType::Numbers: return IsNumberChar(c);
        case NIFType::Cash: return IsCashChar(text, c);
        case NIFType::CashNoMark: return IsCashCharNoMark(text, c);
        case NIFType::InviteCode:
        case NIFType::ZipCode: return IsLetterNumberChar(c);
        case NIFType::PhoneNumber: return IsPhoneNumberChar(c);
        case NIFType::CountryCode: return IsCountryCodeChar(c);
        case NIFType::State: return IsStateChar(c);
        case NIFType::City: return IsCityChar(c);
        default: return true;
    }
}

char32_t Filter(NIFType mode, const std::string& text, char32_t c) {
    if (!Accepts(mode, text, c)) return kRefused;
    if (mode == NIFType::Email && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    if (mode == NIFType::InviteCode && c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return c;
}

std::string InGroups(std::string_view digits) {
    std::string text;
    for (size_t count = 1; const char digit : digits) {
        text += digit;
        if (count++ % kCardGroup == 0) text += ' ';
    }
    return text;
}

/// Brings the start of an expiry date to the form "MM/". `typedSecond` says that its second character is new.
std::string WithMonthCompleted(const std::string& text, bool typedSecond) {
    switch (text.size()) {
        case 1:
            if (text == "/") return "";
            return text[0] >= '2' && text[0] <= '9' ? "0" + text + "/" : text;
        case 2: {
            if (text[1] == '/') return text == "0/" ? "0" : "0" + text;
            const auto month = Strings::Parse<int>(text);
            if (!typedSecond || !month) return text;
            return *month <= kMonths ? text + "/" : text.substr(0, 1);
        }
        case 3: return Strings::Contains(text, "/") ? text : text.substr(0, 2) + "/" + text[2];
        default: return text;
    }
}

/// Drops the last digit of "MM/Y" or "MM/YY" when it makes a year that is past.
std::string WithoutPastYear(const std::string& text) {
    constexpr size_t kYearStart = 3;
    if (text.size() <= kYearStart || text.size() > kYearStart + 2) return text;
    const int thisYear = DateTime::Now().Year() % 2000;
    const int least = text.size() == kYearStart + 1 ? thisYear / 10 : thisYear;
    const auto year = Strings::Parse<int>(text.substr(kYearStart));
    return year && *year < least ? text.substr(0, text.size() - 1) : text;
}

}  // namespace

NoticeInputField::NoticePanel::NoticePanel(Node& node)
    : BaseCell(node), text_desc(ChildAt<Text>(node, "Text")), gob_w(ChildAt(node, "W")), gob_r(ChildAt(node, "R")) {}

void NoticeInputField::NoticePanel::Show(bool right, std::string_view desc) {
    SetActiveSelf(true);
    gob_r->SetActive(right);
    gob_w->SetActive(!right);
    text_desc->Value = desc;
}

NoticeInputField::NoticeInputField(Node& node, std::string_view title, NIFType mode) : BaseCell(node) {
    if (!title.empty()) ChildAt<Text>(node, "Title").Value = title;
    Init(mode);
}

void NoticeInputField::Init(NIFType mode) {
    InputClearNotice = true;
    inputField = gameObject->Require<InputField>();
    inputField->OnValueChanged.Clear();
    inputField->OnValueChanged.Subscribe(*this, [this](const std::string&) { OnValueChanged(); });
    if (Node* notice = gameObject->FindChild("Notice")) noticePanel.emplace(*notice).Clear();
    _mode = mode;
    InitMode();
}

void NoticeInputField::InitMode() {
    if (_mode == NIFType::ZipCodeUS) {
        inputField->OnValidateInput = nullptr;
        inputField->ContentType = InputField::Content::Integer;
        inputField->CharacterLimit = kZipCodeUSLength;
    } else {
        inputField->OnValidateInput = [mode = _mode](const std::string& text, int, char32_t added) {
            return Filter(mode, text, added);
        };
    }
}

void NoticeInputField::SetValue(std::string_view s) {
    if (!s.empty()) inputField->SetValue(s);
}

void NoticeInputField::SetPlaceholderText(std::string_view text) {
    ChildAt<Text>(*gameObject, "Placeholder").Value = text;
}

void NoticeInputField::ClearNotice() {
    if (noticePanel) noticePanel->Clear();
}

std::string NoticeInputField::ToCardNumber() const { return Strings::ReplaceAll(Value(), " ", ""); }

std::string NoticeInputField::Base64Number() const { return CreditCard::Encrypt(ToCardNumber()); }

void NoticeInputField::OnValueChanged() {
    if (InputClearNotice) ClearNotice();
    if (_mode == NIFType::CardNumber) UpdateCardNumber();
    if (_mode == NIFType::CreditDate) UpdateCardDate7Len();
}

void NoticeInputField::UpdateCardNumber() {
    const size_t length = Value().size();
    if (length == 0) return;
    const bool deleted = length <= std::exchange(lastLength, length);
    if (deleted) return;

    const int fromEnd = static_cast<int>(length) - inputField->Caret();
    const std::string grouped = InGroups(ToCardNumber());
    // Before the text is set, because that comes back here.
    lastLength = grouped.size();
    inputField->SetValue(grouped);
    inputField->SetCaret(static_cast<int>(Value().size()) - fromEnd);
}

void NoticeInputField::UpdateCardDate7Len() {
    if (!Value().empty()) ReplaceDate(WithMonthCompleted(Value(), lastLength == 1));
}

void NoticeInputField::UpdateCardDate5Len() {
    if (!Value().empty()) ReplaceDate(WithoutPastYear(WithMonthCompleted(Value(), lastLength == 1)));
}

void NoticeInputField::ReplaceDate(const std::string& text) {
    lastLength = text.size();
    if (text == Value()) return;
    inputField->SetValue(text);
    inputField->MoveCaretToEnd();
}
