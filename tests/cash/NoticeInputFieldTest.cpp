/*
 * Types keystrokes into input fields in a small scene and checks the text, the verdict and the
 * notice that result. Typed builds the nodes, puts a NoticeInputField on them and sends the keys
 * through the keyboard handler; the tests then run a check and read the handles that Typed has
 * just refreshed. Expiry dates are judged by the test clock, which starts in January 2026.
 */
#include "cash/fields/CellMould.h"
#include "cash/fields/CreditCard.h"
#include "cash/fields/NoticeInputField.h"
#include "cash/fields/PasswordShower.h"
#include "support/EngineTest.h"

namespace {

class NoticeInputFieldTest : public EngineTest {
protected:
    /// A new field into which `keys` are typed; "<" is backspace and "^" the left arrow.
    NoticeInputField& Typed(NIFType mode, std::string_view keys) {
        // The input and the notice tree stand before the field is constructed on the node, so that
        // its constructor can find them.
        Node& node = Scene::Root().AddChild("Field");
        Input = node.Add<InputField>();
        Notice = node.AddChild("Notice");
        Notice->AddChild("W");
        Notice->AddChild("R");
        Warning = Notice->AddChild("Text").Add<Text>();
        _field.emplace(node, "", mode);
        Type(keys);
        return *_field;
    }

    // Sends one byte at a time, so that filter and format act on each key in turn; keys must
    // therefore be ASCII.
    void Type(std::string_view keys) const {
        KeyboardHandler& keyboard = *Input;
        for (const char& key : keys) {
            if (key == '<' || key == '^') {
                keyboard.OnKey(key == '<' ? Key::Backspace : Key::Left, false);
            } else {
                keyboard.OnText({&key, 1});
            }
        }
    }

    Handle<InputField> Input;
    Handle<Node> Notice;
    Handle<Text> Warning;

private:
    // Typed emplaces it anew, which destroys the previous field and ends references to it.
    std::optional<NoticeInputField> _field;
};

TEST_F(NoticeInputFieldTest, FiltersAndFormatsWhatIsTyped) {
    using enum NIFType;
    // A full group gets its separator at once, so "1234" shows as "1234 "; backspace removes it,
    // and it returns only with the next digit. In "123678^^^^45" the caret moves from the end of
    // "1236 78" to index 3, the 4 and 5 land there, and the groups are cut again. A month above 12
    // loses its second digit, while a 5 can only be a whole month and becomes "05/".
    const std::tuple<NIFType, const char*, const char*> cases[] = {
        {CardNumber, "4242424242424242", "4242 4242 4242 4242 "},
        {CardNumber, "4242-4242  42x4", "4242 4242 424"},
        {CardNumber, "1234<", "1234"},
        {CardNumber, "1234<5", "1234 5"},
        {CardNumber, "123678^^^^45", "1234 5678 "},
        {CreditDate, "12", "12/"},
        {CreditDate, "13", "1"},
        {CreditDate, "5", "05/"},
        {CreditDate, "/0/", "0"},
        {CreditDate, "1/30", "01/30"},
        {CreditDate, "12/2030", "12/2030"},
        {CreditDate, "12<", "12"},
        {CreditDate, "12<3", "12/3"},
        {Email, "Ann B+@X.io", "annb@x.io"},
        {EnName, "O'Neil 2", "ONeil"},
        {Cash, "$1.5.$0", "$1.50"},
        {CashNoMark, "$1.5.", "1.5"},
        {InviteCode, "ab-1", "AB1"},
        {ZipCodeUS, "12a34567", "12345"},
        {PhoneNumber, "+1 (23)", "+123"},
        {CountryCode, "U.S 1", "US"},
        {City, "St. Ann 2", "St Ann "},
        {Password, "a b!", "a b!"},
    };
    for (const auto& [mode, keys, shown] : cases) EXPECT_EQ(Typed(mode, keys).Value(), shown) << keys;
}

TEST_F(NoticeInputFieldTest, ChecksShowTheMarkOrSayWhatIsWrong) {
    using F = NoticeInputField;
    // Null lets through text that CreditDate would reshape, such as "13/2030". 4242424242424242
    // has the Luhn sum 80; ending in 1 it has 79, no multiple of ten. 4222222222222 sums to 40 and
    // still fails, so the sum alone does not decide.
    const std::tuple<bool (F::*)(bool), const char*, std::string> cases[] = {
        {&F::CheckCardNumber, "3056 9309 0259 04", ""},
        {&F::CheckCardNumber, "4222222222222", "Please enter the correct credit card number"},
        {&F::CheckCardNumber, "4242424242424241", "Please enter the correct credit card number"},
        {&F::CheckDateLen7, "01/26", ""},
        {&F::CheckDateLen7, "12/2099", ""},
        {&F::CheckDateLen7, "12/", "Please enter the correct credit card date"},
        {&F::CheckDateLen7, "12/203", "Please enter 2 or 4 digit year"},
        {&F::CheckDateLen7, "12/25", "Please enter the correct year"},
        {&F::CheckDateLen7, "12/2100", "Please enter the correct year"},
        {&F::CheckDateLen7, "1230/", "Please enter the correct year"},
        {&F::CheckDateLen7, "00/35", "Please enter the correct credit card date"},
        {&F::CheckDateLen7, "13/2030", "Please enter the correct credit card date"},
        {&F::CheckDateLen5, "01/20", ""},
        {&F::CheckDateLen5, "01/2", "Please enter the correct credit card date"},
        {&F::CheckCVC, "12", "Please enter the correct credit card CVC"},
        {&F::CheckEmail, "a@b", "Email format is not correct"},
    };
    for (const auto& [check, text, warning] : cases) {
        EXPECT_EQ((Typed(NIFType::Null, text).*check)(true), warning.empty()) << text;
        EXPECT_EQ(Warning->Value, warning) << text;
        EXPECT_EQ(Notice->FindChild("R")->IsActive(), warning.empty()) << text;
        EXPECT_EQ(Notice->FindChild("W")->IsActive(), !warning.empty()) << text;
    }
    // The last case left its warning on show, and the next key must hide it.
    Type("c");
    EXPECT_FALSE(Notice->IsActive());
}

// The year counts before the month: at the end of May 2026, 04/27 passes and 04/26 does not. The
// current month is still good.
TEST_F(NoticeInputFieldTest, AnExpiryIsGoodUntilItsMonthIsOver) {
    TestClock().ShiftCalendar(150 * 24 * 3600.0);  // to the end of May
    for (const auto& [text, passes] : {std::pair{"04/26", false}, {"05/2026", true}, {"04/27", true}})
        EXPECT_EQ(Typed(NIFType::Null, text).CheckDateLen7(false), passes) << text;
}

// The limit is inclusive, as 5.0 against 5 shows. ".5" would equal 0.5 but fails, as it has no
// digit before the point.
TEST_F(NoticeInputFieldTest, AnAmountMustBeANumberThatReachesTheLimit) {
    EXPECT_TRUE(Typed(NIFType::Null, "5.0").CheckCashNoMark(5));
    for (const char* text : {"", ".5", "5.0.0", "0.4"})
        EXPECT_FALSE(Typed(NIFType::Null, text).CheckCashNoMark(0.5)) << text;
}

TEST_F(NoticeInputFieldTest, ChecksWithoutAMarkSpeakOnlyWhenTheyFail) {
    using enum NIFType;
    using F = NoticeInputField;
    // The City filter drops the "7", so CheckCity judges an empty text.
    const std::tuple<bool (F::*)(), NIFType, const char*, bool> cases[] = {
        {&F::CheckInviteCode, InviteCode, "abc123", true}, {&F::CheckInviteCode, InviteCode, "abc1234", false},
        {&F::CheckModeValue, Email, "a@b.io", true},       {&F::CheckModeValue, Email, "a@b", false},
        {&F::CheckModeValue, EnName, "Ada", true},         {&F::CheckCity, City, "7", false},
    };
    for (const auto& [check, mode, keys, passes] : cases) {
        EXPECT_EQ((Typed(mode, keys).*check)(), passes) << keys;
        EXPECT_EQ(Notice->IsActive(), !passes) << keys;
    }
    EXPECT_FALSE(Typed(Cash, "$").CheckCash(0));
    EXPECT_TRUE(Typed(Cash, "$1").CheckCash(100));
}

TEST_F(NoticeInputFieldTest, AScrambledNumberIgnoresSpacesAndIsNotPlainBase64) {
    const std::string scrambled = Typed(NIFType::CardNumber, "4242424242424242").Base64Number();
    // Sixteen digits give 24 characters as in Base64: five groups of three bytes, then one byte
    // with two places of padding. "NDI0" is plain Base64 for "424".
    EXPECT_EQ(scrambled, CreditCard::Encrypt("4242424242424242"));
    EXPECT_TRUE(scrambled.size() == 24 && scrambled.ends_with("..") && !scrambled.starts_with("NDI0")) << scrambled;
}

TEST_F(NoticeInputFieldTest, TheShortDateRefusesYearsThatArePast) {
    const std::pair<const char*, const char*> cases[] = {{"12/1", "12/"}, {"12/25", "12/2"}, {"12/26", "12/26"}};
    for (const auto& [text, shown] : cases) {
        NoticeInputField& field = Typed(NIFType::Null, text);
        // In 2026 a year that begins with 1 is past, so the 1 goes; a 2 may still become 26, so
        // "12/25" loses only its 5.
        field.UpdateCardDate5Len();
        EXPECT_EQ(field.Value(), shown);
    }
}

TEST_F(NoticeInputFieldTest, AFieldWithoutANoticeStillChecksAndCanMaskItsText) {
    Node& node = Scene::Root().AddChild("Field");
    auto& input = node.Add<InputField>();
    input.TextComponent = node.AddChild("Text").Add<Text>();
    const Button& show = node.AddChild("OnShowPSW").Add<Button>();
    const Button& hide = node.AddChild("OnHidePSW").Add<Button>();
    NoticeInputField field(node, "", NIFType::Password);
    const PasswordShower shower(node);

    field.SetValue("ab");
    EXPECT_FALSE(field.CheckPassword(true));
    // Hiding shows one star for each character but keeps the value, so showing can restore it.
    hide.OnClick.Raise();
    EXPECT_EQ(input.TextComponent->Value, "**");
    show.OnClick.Raise();
    EXPECT_EQ(input.TextComponent->Value, "ab");
    EXPECT_TRUE(hide.IsLive() && !show.IsLive());
}

TEST(CreditCard, KnowsValidNumbersAndBrands) {
    for (const std::string_view number : CreditCard::TestCardNums) {
        EXPECT_TRUE(CreditCard::IsLuhnValid(number)) << number;
        std::string mistyped(number);
        // A 9 wraps to 0 to stay a digit. Changing one digit always breaks the Luhn sum, because
        // doubling maps the ten digits to ten different values.
        mistyped[4] = mistyped[4] == '9' ? '0' : mistyped[4] + 1;
        EXPECT_FALSE(CreditCard::IsLuhnValid(mistyped)) << mistyped;
    }
    EXPECT_EQ(CreditCard::GetBINName("6200"), "Unionpay");
    EXPECT_EQ(CreditCard::GetBINName("6011"), "Discover");
    EXPECT_EQ(CreditCard::GetBINName(""), "");
    // One digit is too few for an index, and -1 also stands for a pair without a match.
    for (const auto& [start, index] : {std::pair{"4", -1}, {"41", 0}, {"50", 1}, {"37", 2}, {"35", -1}}) {
        EXPECT_EQ(CreditCard::GetBINNameIdx(start), index) << start;
    }
}

}  // namespace
