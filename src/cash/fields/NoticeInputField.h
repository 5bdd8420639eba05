#pragma once

#include "cash/fields/BaseCell.h"
#include "engine/ui/InputField.h"

enum class NIFType {
    Null,
    Email,
    CardNumber,
    CreditDate,
    EnName,
    CVC,
    Cash,
    CashNoMark,
    MMDDYYYY,
    Numbers,
    InviteCode,
    PhoneNumber,
    Password,
    ZipCode,
    ZipCodeUS,
    CountryCode,
    State,
    City,
};

/// A text input that filters and formats what is typed, and shows beside it how its check went.
class NoticeInputField : public BaseCell {
public:
    /// A mark for right, or a warning.
    class NoticePanel : public BaseCell {
    public:
        explicit NoticePanel(Node& node);

        void Clear() { SetActiveSelf(false); }
        void SetW(std::string_view desc) { Show(false, desc); }
        void SetR(std::string_view desc) { Show(true, desc); }

    private:
        void Show(bool right, std::string_view desc);

        Handle<Text> text_desc;
        Handle<Node> gob_w;
        Handle<Node> gob_r;
    };

    /// Every change of the text hides the notice.
    bool InputClearNotice = true;

    /// An empty title leaves the scene's own.
    NoticeInputField(Node& node, std::string_view title, NIFType mode);
    void Init(NIFType mode);
    NIFType Mode() const { return _mode; }

    const std::string& Value() const { return inputField->Value(); }
    /// Ignores an empty text.
    void SetValue(std::string_view s);
    void Clear() { inputField->SetValue(""); }
    // The same text: writing it notifies all the same.
    const std::string& ValueNoNotify() const { return Value(); }
    void SetValueNoNotify(std::string_view s) { inputField->SetValue(s); }

    int LimitLength() const { return inputField->CharacterLimit; }
    void SetLimitLength(int limit) { inputField->CharacterLimit = limit; }
    bool ReadOnly() const { return inputField->ReadOnly; }
    void SetReadOnly(bool readOnly) { inputField->ReadOnly = readOnly; }
    void SetPlaceholderText(std::string_view text);
    void ClearNotice();

    /// The text without its spaces.
    std::string ToCardNumber() const;
    std::string Base64Number() const;

    // Formatting, after a change of the text.
    void UpdateCardNumber();
    void UpdateCardDate7Len();
    void UpdateCardDate5Len();

    // A failing check shows its warning. A passing one shows the mark when `showR` is set.
    bool CheckModeValue();
    bool CheckCardNumber(bool showR);
    bool CheckDateLen7(bool showR);
    bool CheckDateLen5(bool showR);
    bool CheckCVC(bool showR);
    bool CheckFirstName(bool showR);
    bool CheckLastName(bool showR);
    bool CheckEmail(bool showR);
    bool CheckPassword(bool showR);
    bool CheckCash(double limit);
    bool CheckCashNoMark(double limit);
    bool CheckInviteCode();
    bool CheckCountry() { return CheckFilled("Please enter the correct country!"); }
    bool CheckCountryCode() { return CheckCountry(); }
    bool CheckProvince() { return CheckFilled("Please enter the correct province/state!"); }
    bool CheckCity() { return CheckFilled("Please enter the correct town/city!"); }
    bool CheckAddress() { return CheckFilled("Please enter correct address!"); }
    bool CheckZipCode() { return CheckFilled("Please enter the correct zip code!"); }
    bool CheckZipCodeUS() { return CheckZipCode(); }
    bool CheckBirthday() { return CheckFilled("Please enter correct birthday!"); }
    bool CheckPhoneNumber() { return CheckFilled("Please enter correct phone number!"); }
    bool CheckDefault() { return CheckFilled("Please enter correct format!"); }

private:
    void InitMode();
    void OnValueChanged();
    void ReplaceDate(const std::string& text);

    size_t Length() const;
    bool Judge(bool passes, std::string_view warning, bool showR = false);
    bool CheckFilled(std::string_view warning, bool showR = false) { return Judge(!Value().empty(), warning, showR); }

    Handle<InputField> inputField;
    std::optional<NoticePanel> noticePanel;
    NIFType _mode = NIFType::Null;
    /// After the last formatting, by which typing is told from deleting.
    size_t lastLength = 0;
};
