/*
 * Checks the small helpers of the cash code: number and time formats, order ids, zip text, mail
 * addresses, timers, random lists, coordinates and animators. Most tests compare plain calls with
 * fixed results. Those about time move the test clock or run frames, and those about failures also
 * collect the message that the helper logs.
 */
#include <gmock/gmock.h>

#include "cash/WebViewCanvas.h"
#include "cash/util/CultureConverter.h"
#include "cash/util/HelperChars.h"
#include "cash/util/HelperFuncs.h"
#include "cash/util/HelperScene.h"
#include "cash/util/IntervalTime.h"
#include "cash/util/RandomIdxs.h"
#include "cash/util/ServerTimeTool.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace HelperFuncs;
using testing::ElementsAre;

namespace {

using HelperFuncsTest = EngineTest;

TEST_F(HelperFuncsTest, ThePriceShownIsThePriceChargedForEveryCentUpToAHundredDollars) {
    for (int cents = 1; cents <= 10'000; ++cents) {
        // The price passes through float on purpose. 4.9 comes out as about 4.900000095, and
        // plainly rounding that up to whole cents would give 4.91.
        const double price = static_cast<float>(cents) / 100;
        ASSERT_EQ(AutoDoubleCash(price), ToText(cents / 100.0));
        ASSERT_EQ(AutoDoubleCash45(price), ToText(cents / 100.0));
    }
}

TEST_F(HelperFuncsTest, WritesNumbersAndTimes) {
    // Cash is rounded up, so 1.001 shows as 1.01. A number gets a single comma, before its last
    // three digits. The keywords come out in lower case and not in the order of the address, where
    // 3DS stands first.
    const std::pair<std::string, const char*> cases[] = {
        {AutoDoubleCash(1.001), "1.01"},
        {AutoDoubleCash(4.899, 0.01), "4.9"},
        {AutoDoubleCashEx(4.9), "4.90"},
        {CurrencyToStringStart1(1, 5), "$5"},
        {CurrencyToStringStart0(1, 5), "5%"},
        {NumberToDotNumber(-999), "-999"},
        {NumberToDotNumber(1234567), "1234,567"},
        {SecondsToTimeString(65), "01:05"},
        {TimeSpanToDate(3661), "01:01:01"},
        {TimeSpanToDate(day_sec + 2 * hour_sec), "1Day2h"},
        {TimeSpanToDate(2 * day_sec), "2 Days"},
        {TimeSpanToFullDate(day_sec + 61), "1d:00:01:01"},
        {WebViewCanvas::GetURLKeywords("https://3DS.invalid/PayPal"), "paypal,3ds"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(HelperFuncsTest, OrderIdsHoldTheDateAndTheUserAndDiffer) {
    TestClock().ShiftCalendar(4 * day_sec);
    // The 13 digits that begin with 17676 are milliseconds since 1970 and fall on 5 or 6 January
    // 2026, the two days that the pattern allows.
    EXPECT_THAT(GenerateOrderId(12345), testing::MatchesRegex("2026-1-[56]-17676[0-9]{8}-[0-9]{6}-12345"));
    // Two random parts may happen to match, so the test asks only that the three ids are not all
    // the same.
    EXPECT_GT(std::set({GenerateOrderId(1), GenerateOrderId(1), GenerateOrderId(1)}).size(), 1u);
}

TEST_F(HelperFuncsTest, DamagedZipTextIsLoggedAndEmpty) {
    const std::string zipped = ZipCompress("abc");
    EXPECT_EQ(ZipDecompress(zipped), "abc");
    // One text is cut short and the next is not Base64. Both give empty text and log one message
    // each.
    EXPECT_EQ(ZipDecompress(zipped.substr(0, 8)), "");
    EXPECT_EQ(ZipDecompress("*"), "");
    EXPECT_EQ(TakeLogged("ZipDecompress fail "), 2);
}

TEST_F(HelperFuncsTest, KnowsMailAddresses) {
    for (const char* good : {"a@b.co", "A.b-c_d@Mail9.COM", "a@b.co.uk"}) EXPECT_TRUE(IsEmailString(good)) << good;
    for (const char* bad : {"", "a@b", "@b.co", "a b@c.de", "a@b.c", "a@@b.co"})
        EXPECT_FALSE(IsEmailString(bad)) << bad;
}

TEST_F(HelperFuncsTest, EndMarkersAreCaseSensitiveAndNeedAnAddress) {
    EXPECT_TRUE(WebViewCanvas::CheckChargeEnd({"/x", "/done"}, "https://a.invalid/done?1"));
    EXPECT_FALSE(WebViewCanvas::CheckChargeEnd({"/DONE"}, "https://a.invalid/done"));
    EXPECT_FALSE(WebViewCanvas::CheckChargeEnd({}, "https://a.invalid/done"));
    // An empty marker is found in any text, so it is the missing address that makes this false.
    EXPECT_FALSE(WebViewCanvas::CheckChargeEnd({""}, ""));
}

TEST_F(HelperFuncsTest, TheServerClockRunsOnFromItsReadingWhateverTheCalendarDoes) {
    ServerTimeTool::Set(1000);
    TestClock().Advance(5);
    TestClock().ShiftCalendar(day_sec);
    // The clock has reached 1005 by now, so neither this older reading nor the 0 after it may set
    // it back.
    ServerTimeTool::Set(1000);
    ServerTimeTool::Set(0);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1005);
}

TEST_F(HelperFuncsTest, OnlyTheHighTimerKeepsItsBeatWhenPolledLate) {
    // The high timer is due at once and then at 1, 2 and 3. Polled late at 1.2, it stays due at 2,
    // while the plain one counts from the poll and is due at 2.2. At 2.1 only the high one fires,
    // and just once.
    HighIntervalTime high(1);
    IntervalTime plain(1);
    EXPECT_TRUE(high.IsNextTime());
    RunFor(1.2);
    EXPECT_TRUE(high.IsNextTime() && plain.IsNextTime());
    RunFor(0.9);
    EXPECT_TRUE(high.IsNextTime());
    EXPECT_FALSE(high.IsNextTime() || plain.IsNextTime());
}

TEST_F(HelperFuncsTest, RandomListsHoldNoNumberTwice) {
    // The upper end is left out, so 2 to 5 holds exactly three numbers, and asking for all of them
    // gives them in order.
    EXPECT_THAT(RandomCenter::Instance().GetRandomList(2, 5, 3), ElementsAre(2, 3, 4));
    const std::vector<int> drawn = RandomCenter::Instance().GetRandomList(0, 10, 9);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 9u);

    RandomIdxs deck;
    deck.Reset(3);
    EXPECT_THAT(std::set({deck.GetValue(), deck.GetValue(), deck.GetValue()}), ElementsAre(0, 1, 2));
    // A deck of 3 gives out 0, 1 and 2 once each, and a fourth draw throws instead of starting
    // over.
    EXPECT_THROW(deck.GetValue(), std::out_of_range);
}

TEST_F(HelperFuncsTest, APointGoesFromTheCanvasToTheWorldAndBack) {
    auto& camera = Scene::Root().AddChild("Camera").Add<Camera>();
    // A camera that is both moved and turned brings out an error that one at the origin would
    // hide.
    camera.Owner().SetLocalPose({3, 4, 5}, Euler({30, 45, 0}));
    const Canvas& canvas = Canvas::AddTo(Scene::Root().AddChild("Canvas"));
    RectTransform& element = RectTransform::Of(canvas.Owner().AddChild("Element"));
    element.SetAnchoredPosition({200, -300});

    const Vec3 world = GetUIToWordPos(element, camera);
    EXPECT_TRUE(Near({GetWorldToUIPos(canvas, world, camera), 0}, {200, -300, 0}, 0.1f));
    // Measured from the element itself, the same point is its origin.
    EXPECT_TRUE(Near({GetWorldToUIPos(element, world, camera), 0}, {0, 0, 0}, 0.1f));
}

TEST_F(HelperFuncsTest, ReadsNumbersBytesAndLooseMailAddresses) {
    EXPECT_EQ(CultureConverter::ToDouble("1,234.5"), 1234.5);
    EXPECT_THROW(CultureConverter::ToSingle("many"), std::invalid_argument);
    EXPECT_EQ(DoubleCashUp(4.991), 5);
    EXPECT_EQ(AutoDoubleCashOld(4.25) + " " + AutoDoubleCashOld(4.2), "4.25 4.2");
    // The bytes are read as unsigned, so the second is 255 and not -1.
    EXPECT_THAT(Base64StringToInt32s("AP8="), ElementsAre(0, 255));
    EXPECT_TRUE(IsEmailStringOld("a+b@mail.example.invalid"));
    for (const char* address : {"@b.io", "a@b", "a@.io", "a..b@c.io", "a@b@c.io"}) {
        EXPECT_FALSE(IsEmailStringOld(address)) << address;
    }
}

TEST_F(HelperFuncsTest, TheLoginClockIsApartFromTheServersAndBothGiveDates) {
    ServerTimeTool::Set(day_sec);
    TestClock().Advance(10);
    RunFrames();
    ServerTimeTool::SetLogin(50);
    TestClock().Advance(5);
    RunFrames();
    // Each clock counts from its own reading: the login clock is 5 seconds past 50, and the
    // server's is 10 + 5 seconds past the first day.
    EXPECT_NEAR(ServerTimeTool::ServerLoginTimeSpanSeconds(), 55, 0.1);
    EXPECT_NEAR((ServerTimeTool::ServerTimeToLocalDateTime() - DateTime(1970, 1, 2)).TotalSeconds(), 15, 0.1);
    EXPECT_EQ(ServerTimeTool::TimeSpanToDateTime(day_sec), DateTime::UnixEpoch().AddSeconds(day_sec).ToLocalTime());
}

TEST_F(HelperFuncsTest, FitsImagesAndFindsPointsOnACircle) {
    // The smaller of the scales 100/40 and 100/10 is used, so 40 by 10 grows 2.5 times to 100 by
    // 25. A width of zero allows no scale, and the size comes back unchanged.
    EXPECT_EQ(AutoFitImage(Vec2(40, 10), Vec2(100, 100)), Vec2(100, 25));
    EXPECT_EQ(AutoFitImage(Vec2(0, 10), Vec2(100, 100)), Vec2(0, 10));
    // The circle lies in the XZ plane, and a quarter turn ends on +Z.
    EXPECT_TRUE(Near(GetCirclePoint3(2, PI2 / 4), {0, 0, 2}));
    EXPECT_NEAR(glm::length(GetCirclePoint3Random(3)), 3, 0.001);
}

TEST_F(HelperFuncsTest, AnimatorsAreSteeredOnlyWhileTheyAreThereAndEnabled) {
    Node& top = Scene::Root().AddChild("Top");
    Node& node = top.AddChild("Middle").AddChild("Actor");
    // The search stops at the child of the scene's root, not at the root itself.
    EXPECT_EQ(&GetRootParent(node), &top);
    // The node has no Animator yet, so the call logs a message and does nothing more.
    PlayAnimatorAnimation(node, "Bow");
    EXPECT_EQ(TakeLogged("PlayAnimatorAnimation Animator Is Can Not Use"), 1);

    auto& animator = node.Add<Animator>();
    animator.AddState("Idle", Clip()).On("Greet", "Bow");
    animator.AddState("Bow", Clip(2));
    PlayAnimatorByTigger(node, "Greet");
    // The trigger is acted on when a frame runs, so the clip can be checked only after this.
    RunFrames();
    EXPECT_TRUE(CheckAnimatorPlayClipByName(node, "Bow"));
    EXPECT_EQ(GetAnimationLength(node, "Bow"), 2);

    animator.SetEnabled(false);
    // A disabled animator is treated like a missing one: the length is 0, not the clip's 2
    // seconds.
    EXPECT_EQ(GetAnimationLength(node, "Bow"), 0);
    EXPECT_EQ(TakeLogged("GetAnimationLength Animator Is Can Not Use"), 1);
}

TEST_F(HelperFuncsTest, ACheckoutsChannelComesFromItsOrderIdUnlessItHasOne) {
    EXPECT_EQ(WebViewParams{.order_id = "cash_app_12"}.ChannelName(), "cash_app");
    // Nothing stands before the last underscore, so the name is empty.
    EXPECT_EQ(WebViewParams{.order_id = "_12"}.ChannelName(), "");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((WebViewParams{.order_id = "cash_app_12", .channel = "paypal"}.ChannelName()), "paypal");
}

}  // namespace
