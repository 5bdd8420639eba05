/*
 * Pays through a real browser process that draws the checkout page inside the game. Journeys open
 * a pack, launch an order, wait until the page's pixels are on the screen, and then decide it by a
 * tap, a script or the sandbox's own books. The queries that follow decide about coins, failures
 * and open panels. Helpers at the top read the system's process table, to show that no browser
 * process is left behind. The last two journeys run as the editor, where the page goes to an
 * outside browser and a click commits the order.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cash/net/ChargeResponses.h"
#include "cash/net/ResponseParser.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Placement.h"
#include "engine/web/WebBrowser.h"
#include "engine/web/WebView.h"
#include "journeys/PaymentJourney.h"
#include "support/VirtualDisplay.h"

using Sandbox::Checkout;
using Sandbox::Fault;
using Sandbox::PayCenter;
using testing::HasSubstr;
using testing::Not;

namespace {

// Compared exactly with a pixel of the screenshot, so the sampled point has to lie on the button's
// flat colour.
constexpr Color32 kPayButtonColour{0x0b, 0x7d, 0x6c, 0xff};

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    // Reads to the end of the stream instead of asking for a size, which the entries under /proc
    // do not give. A file that cannot be opened yields an empty string.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// 0 for a process that has ended.
int ParentOf(int process) {
    // A process that has gone leaves this empty, and the Z set below then stands, so it counts as
    // ended.
    const std::string stat = ReadFile(Format("/proc/{0}/stat", process));
    char state = 'Z';
    int parent = 0;
    // The program's name stands in brackets and may itself hold spaces or brackets, so reading
    // starts after the last one. From "12 (a b) S 7" it takes S and 7.
    std::istringstream(stat.substr(stat.rfind(')') + 1)) >> state >> parent;
    // A process in state Z has ended and just waits to be collected by its parent.
    return state == 'Z' ? 0 : parent;
}

// Climbs from each process through its parents until it meets the ancestor or the top. The
// ancestor itself is not in the result. Take the list while the ancestor lives, because orphans
// are handed to another parent and could no longer be traced to it.
std::vector<int> DescendantsOf(int ancestor) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Entries that are no process turn into 0, for which no parent is found.
        const int process = std::atoi(entry.path().filename().c_str());
        int above = ParentOf(process);
        while (above > 1 && above != ancestor) above = ParentOf(above);
        if (above == ancestor) found.push_back(process);
    }
    return found;
}

// Asks at once and then every 20 milliseconds of real time, for processes that do not run on the
// game's clock. It gives up after 60 seconds.
bool Eventually(const std::function<bool()>& holds) {
    for (const SystemClock clock; !holds(); std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        if (clock.Seconds() > 60) return false;
    }
    return true;
}

bool AllEnd(const std::vector<int>& processes) {
    // ParentOf serves as the test for life: it gives 0, and so false, for a process that has
    // ended.
    return Eventually([&] { return std::ranges::none_of(processes, ParentOf); });
}

/// With the real browser. The display comes first, so that it outlasts the game.
class CheckoutJourney : private VirtualDisplay, public PaymentJourney {
protected:
    static WebView& View() { return *InstanceSlot<WebView>(); }

    /// A point of the page, by its share of the page's height from the top, and clear of any lettering.
    Vec2 OnPage(float down) {
        const Placement placement = Placement::Of(View().Owner());
        // The area is measured upwards in pixels, while taps are shares from the top, so the
        // height is turned over twice. On a screen of 1000 pixels with the page on the lowest 900,
        // a share of 0.5 lies 450 up and becomes 0.55.
        const float fromBottom = placement.OnScreen(placement.Area).PointAt({0, 1 - down}).y;
        return {0.15f, 1 - fromBottom / static_cast<float>(Options.Height)};
    }

    /// Until the page is on the game's own screen.
    void AwaitPage() {
        ASSERT_TRUE(WaitUntil(
            [&](const DriverState&) {
                // The check for an open view comes first, since View() may be followed only while
                // there is one. A spinner that has gone does not yet prove that the page is drawn,
                // hence the pixel below.
                if (!WebView::AnyOpen() || View().Spinner->IsActive()) return false;
                const glm::ivec2 pixel = OnPage(Checkout::kPayY) * Vec2(Options.Width, Options.Height);
                return Game().Screenshot().At(pixel.x, pixel.y) == kPayButtonColour;
            },
            30));
    }

    void Decide(float button) {
        // A tap before the page is drawn would hit nothing. Once the view has closed, settling
        // lets the query's answer take effect.
        AwaitPage();
        Game().Tap(OnPage(button));
        ASSERT_TRUE(WaitUntil([](const DriverState&) { return !WebView::AnyOpen(); }));
        Settle();
    }

    void AwaitInPage(const std::string& condition) {
        // Shared with the callback, because an answer may still arrive after this wait has ended.
        // The reply comes later than the question, so a round may return what an earlier one
        // asked.
        const auto holds = std::make_shared<bool>(false);
        const auto ask = [&](const DriverState&) {
            View().EvaluateJavaScript(condition, [holds](const WebScriptResult& it) { *holds = it.Data == "true"; });
            return *holds;
        };
        ASSERT_TRUE(WaitUntil(ask)) << condition;
    }

    void AwaitFailureNotice() {
        ASSERT_TRUE(
            WaitUntil([](const DriverState& state) { return state.ShowsText("This page can't be shown"); }, 30));
        // Neither the page's spinner nor the game's own waiting state may outlast the notice, or
        // the player would be stuck behind it.
        EXPECT_FALSE(View().Spinner->IsActive() || IsWaiting());
    }
};

TEST_F(CheckoutJourney, ThePageTakesTypingScrollingAndClicksAndItsEndMarkerConfirms) {
    OpenPack("Pack3");
    // Opening the pack starts no browser yet; that is left to the first page.
    EXPECT_EQ(WebBrowser::Instance().ProcessId(), 0);
    Click("paypal");
    AwaitPage();

    Game().Tap(OnPage(Checkout::kNoteY));
    // The page lives in another process, so keys sent before it has taken the focus could be lost.
    AwaitInPage("document.activeElement.id == 'note'");
    Game().Type("Für Pimlo!?");
    Game().Press(Key::Backspace);
    Host::Instance().SetClipboard(" <3");
    // Backspace takes the question mark and the paste adds its text, so the order's note ends up
    // as "Für Pimlo! <3".
    Game().Press(Key::Paste);
    AwaitInPage("note.value.endsWith('3')");
    Inspect("checkout");

    // A drag that starts on a button scrolls, and presses nothing.
    Game().Down(OnPage(Checkout::kDeclineY));
    Game().Move(OnPage(Checkout::kDeclineY - 0.02f));
    Game().Move(OnPage(Checkout::kDeclineY - 0.2f));
    // The finger goes up by 0.2 and back to 0.1. The page has to follow its position and end a
    // tenth down, not add up the ways.
    Game().Move(OnPage(Checkout::kDeclineY - 0.1f));
    Game().Up();
    AwaitInPage("Math.abs(scrollY / innerHeight - 0.1) < 0.01");
    Game().Back();
    // The back key leaves the page open over the deposit panel.
    EXPECT_EQ(Panels(), "deposit web");

    Decide(Checkout::kPayY);
    EXPECT_EQ(Site.Orders.All().at(0).Note, "Für Pimlo! <3");
    ASSERT_EQ(Queries().size(), 1u);
    // The page reached its end marker, which the query reports as 1; a page closed by hand reports
    // 0.
    EXPECT_EQ(Queries()[0].Field("pay_status"), "1");
    EXPECT_EQ(std::tuple(Panels(), CoinsGained()), std::tuple("", kDearCoins));
}

TEST_F(CheckoutJourney, ADeclinedOrAbandonedOrderCreditsNothingButOnePaidBeforeClosingDoes) {
    OpenPack();
    Click("cash_app");
    Decide(Checkout::kDeclineY);
    EXPECT_EQ(std::tuple(Panels(), Failures), std::tuple("deposit", 1));

    Click("cash_app");
    AwaitPage();
    // The page closes itself here without having reached an end, and a second query has to follow.
    View().EvaluateJavaScript("window.close()", nullptr);
    AwaitRequests(PayCenter::kQueryPath, 2);
    Settle();
    // Abandoned is not declined: the order is still open, and is asked about again later.
    EXPECT_EQ(std::tuple(Panels(), Failures, CoinsGained()), std::tuple("deposit", 1, 0));

    Click("cash_app");
    AwaitPage();
    // The order is paid at the site without the page hearing of it, so the query after closing is
    // the only way to learn of it.
    Site.Orders.Settle(Site.Orders.All().back().Number, Sandbox::OrderStatus::Paid);
    Click("Close");
    Settle();
    ASSERT_EQ(Queries().size(), 3u);
    EXPECT_EQ(Queries()[2].Field("pay_status"), "0");
    EXPECT_EQ(std::tuple(Panels(), CoinsGained()), std::tuple("", kCheapCoins));
}

TEST_F(CheckoutJourney, APageLeftByAnUnansweredQueryDoesNotConfirmTheNextOrder) {
    // Five cut answers use up all the queries that the checkout makes for this order, which the
    // count further down confirms.
    Site.Http.Script(PayCenter::kQueryPath, Fault::CutOff(), 5);
    OpenPack();
    Click("paypal");
    Decide(Checkout::kDeclineY);
    // The background may have asked again by now, and heard of the decline.
    EXPECT_EQ(Panels(), "deposit");

    // Those of the checkout say how it ended; those of the background don't.
    const auto checkoutQueries = [&] {
        return std::ranges::count_if(Queries(), [](const auto& query) { return query.Fields.contains("pay_status"); });
    };
    // Holding the second page keeps it loading, so that a result left over from the first page
    // would have time to show.
    Site.Http.Script(Checkout::kPagePath, Fault::Hold());
    Click("paypal");
    AwaitRequests(Checkout::kPagePath, 2);
    Game().Wait(1.2);
    Inspect("checkout-loading");
    // Still the five of the first order: a sixth would mean that the old page had confirmed the
    // new order.
    EXPECT_EQ(checkoutQueries(), 5);
    Site.Http.Release();
    Decide(Checkout::kPayY);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(CheckoutJourney, ALaunchAnsweredOnceThePlayerHasLeftForARunOpensNoPageButAPaidOrderStillCredits) {
    // Stops at the click and does not settle, because the launch is held back and its answer must
    // come later.
    const auto payByCard = [&] {
        FillInCard();
        Click("OnConfirm");
    };
    struct Departure {
        const char* LaunchPath;
        const char* Step;
        std::function<void()> Launch;
        std::vector<const char*> Leave;
        /// Of the query that follows, as a closed page's or a return's.
        const char* PayStatus;
    };
    const Departure departures[] = {
        {PayCenter::kPaypalPath, "webview", [&] { Click("paypal"); }, {"OnClose", "Close"}, "0"},
        {PayCenter::kCardPath, "webview", payByCard, {"_OnClose_", "OnClose", "Close"}, "0"},
        {PayCenter::kCardPath, "browser", payByCard, {"_OnClose_", "OnClose", "Close"}, ""},
    };
    for (const Departure& departure : departures) {
        SCOPED_TRACE(departure.Step + (" " + std::string(departure.LaunchPath)));
        // Each departure begins with a newly started game.
        Start();
        Site.Payments.SetPlan({.Step = departure.Step});
        Site.Http.Script(departure.LaunchPath, Fault::Hold());
        OpenPack();
        departure.Launch();
        AwaitRequests(departure.LaunchPath);
        for (const char* button : departure.Leave) Click(button);
        Click("Play");
        AwaitScreen("GameScreen");

        // Taken before the release, so that just the queries caused by the late answer are
        // counted.
        const size_t queried = Queries().size();
        // The site has booked the order although its reply is still held, so it can be paid before
        // the game knows its number.
        Site.Orders.Settle(Site.Orders.All().back().Number, Sandbox::OrderStatus::Paid);
        Site.Http.Release();
        AwaitRequests(PayCenter::kQueryPath, queried + 1);
        Settle();
        Inspect("checkout-late");
        EXPECT_EQ(Panels(), "");
        // The late answer must neither cover the run with a page nor pause it.
        EXPECT_FALSE(WebView::AnyOpen() || State().Run.Paused);
        EXPECT_TRUE(Site.Http.Requests(Checkout::kPagePath).empty() && Urls.empty());
        ASSERT_EQ(Queries().size(), queried + 1);
        EXPECT_EQ(Queries().back().Field("pay_status"), departure.PayStatus);
        // The credit waits for a pause, and the run collects a few coins of its own.
        EXPECT_LT(CoinsGained(), kCheapCoins);
        // Keeps the hero running until the Pause button can be found, which may take a while.
        Game().SetAutoplay(true);
        EXPECT_TRUE(WaitUntil([](const DriverState& state) { return state.FindButton("Pause"); }, 120));
        Game().SetAutoplay(false);
        Click("Pause");
        Game().Wait(1);
        EXPECT_GE(CoinsGained(), kCheapCoins);
        // The run's own coins make the sum inexact, but a second credit would reach this bound.
        EXPECT_LT(CoinsGained(), 2 * kCheapCoins);
    }
}

TEST_F(CheckoutJourney, ACardsScriptRunsInThePageAndNoSecretIsLoggedOrStored) {
    // Set before the start, which builds the game from these options. The capture begins before it
    // too, so that nothing logged on the way up is missed.
    Options.PrintsLog = true;
    testing::internal::CaptureStderr();
    Start();
    OpenPack();
    FillInCard();
    Click("OnConfirm");
    EXPECT_TRUE(
        WaitUntil([&](const DriverState&) { return Site.Http.Requests("/checkout/script-ran").size() == 1; }, 30));
    Decide(Checkout::kPayY);
    EXPECT_EQ(std::tuple(Panels(), CoinsGained()), std::tuple("", kCheapCoins));

    std::string traces = testing::internal::GetCapturedStderr();
    // Proves that the log was really captured; with an empty one the searches below would pass
    // without having checked anything.
    ASSERT_THAT(traces, HasSubstr("OnConfirm_PayC.order_no"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data.Path())) {
        // Stored files join the log, so that one search covers both.
        if (entry.is_regular_file()) traces += ReadFile(entry.path());
    }
    // The number is looked for both as it was typed and in groups of four, since either form would
    // give it away.
    for (const char* secret : {kCardNumber, "4242 4242", PayCenter::kAppSecret, Sandbox::CashApi::kAuthKey}) {
        EXPECT_THAT(traces, Not(HasSubstr(secret)));
    }
}

TEST_F(CheckoutJourney, WithoutThePaymentCentreACardIsCommittedAndThenQueriedWhereItWasCharged) {
    Start(/*isPayCenter=*/false);
    OpenPack();
    FillInCard();
    Click("OnConfirm");
    Decide(Checkout::kPayY);

    const auto commits = Site.Http.Requests(Sandbox::CashApi::kCommitPath);
    // The card's commits go to the cash API and not to the payment centre, signed, and with the
    // end marker as part of the address at which the page finishes.
    ASSERT_EQ(commits.size(), 5u);
    EXPECT_TRUE(Sandbox::CashApi::IsSigned(commits[0]));
    EXPECT_THAT(commits[0].Field("end_url"), HasSubstr(Checkout::kEndMarker));
    EXPECT_EQ(std::tuple(Queries().size(), Failures, CoinsGained()), std::tuple(1u, 0, kCheapCoins));
    EXPECT_EQ(Panels(), "");
}

TEST_F(CheckoutJourney, APageThatFailsOrABrowserThatHangsAndCrashesCanBeClosedAndTriedAgain) {
    const char* reply = R"({"status":1,"data":{"step":"webview","order_no":"1","url":"https://pay.pimlo.invalid/"}})";
    // The launch itself succeeds, and it is the page behind the address that fails.
    Site.Http.Script(PayCenter::kPaypalPath, Fault::Answer(200, reply));
    OpenPack();
    Click("paypal");
    AwaitFailureNotice();
    Inspect("checkout-failed");
    Click("Close");
    Settle();

    Click("paypal");
    AwaitPage();
    // Frames go on while the browser hangs, even with more said to it than the socket holds.
    kill(WebBrowser::Instance().ProcessId(), SIGSTOP);
    // 4 << 20 makes 4194304 blanks, a script that does nothing. A write that waited for the
    // stopped browser would keep the next frames from ever running.
    View().EvaluateJavaScript(std::string(4 << 20, ' '), nullptr);
    Game().Wait(0.1);
    // This signal ends even a stopped process, which turns the hang into a crash that the view has
    // to notice.
    kill(WebBrowser::Instance().ProcessId(), SIGKILL);
    AwaitFailureNotice();
    Click("Close");
    Settle();
    // Neither order has a final answer: they stay booked.
    EXPECT_EQ(std::tuple(Panels(), Failures, CoinsGained()), std::tuple("deposit", 0, 0));

    // The killed process cannot serve this page, so a new browser has to come up for it, whatever
    // became of the two orders before.
    Click("paypal");
    Decide(Checkout::kPayY);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(CheckoutJourney, NoBrowserOutlivesAGameThatQuitsOrIsKilled) {
    OpenPack();
    Click("paypal");
    AwaitPage();
    // Listed while the browser still runs, since its children could not be found through it
    // afterwards.
    std::vector<int> browser = DescendantsOf(WebBrowser::Instance().ProcessId());
    ASSERT_FALSE(browser.empty());
    // DescendantsOf leaves out the process it starts from, so the browser is added by hand.
    browser.push_back(WebBrowser::Instance().ProcessId());
    // Starting again replaces the running game, which has to take its browser down with it.
    Start();
    EXPECT_TRUE(AllEnd(browser));

    const TempFolder other;
    const auto driver = std::filesystem::path(BrowserProcess::DefaultProgram()).replace_filename("pimlo-drive");
    // The shell writes down its own id and then becomes the game by exec, so the file holds the id
    // of the game itself. popen gives a stream for commands but no id.
    FILE* game = popen(Format("echo $$ >'{0}/id'; exec '{1}' --data-dir '{0}' --settings '{2}' >/dev/null 2>&1",
                              other.Path(), driver.string(), Options.SettingsFile)
                           .c_str(),
                       "w");
    // The long wait at the end keeps the game alive with its page open until it is killed.
    std::fputs("wait 8\nclick Coins\nwait 1\nclick Pack0\nwait 1\nclick paypal\nwait 60\n", game);
    // Without this the commands could stay in the buffer and the game would wait for input.
    std::fflush(game);
    // One request came from the first game's page and the second comes from this one, which shows
    // that its browser is up.
    EXPECT_TRUE(Eventually([&] { return Site.Http.Requests(Checkout::kPagePath).size() == 2; }));

    const int id = std::stoi(ReadFile(other / "id"));
    browser = DescendantsOf(id);
    // The game gets no chance to clean up, so the browser's processes have to notice its end by
    // themselves.
    kill(id, SIGKILL);
    // Comes after the kill because it waits for the process to end.
    pclose(game);
    EXPECT_GT(browser.size(), 1u);
    EXPECT_TRUE(AllEnd(browser));
}

using EditorCheckoutJourney = PaymentJourney;

// Enters a parser for one API path in the table that ResponseParser shares, replacing an earlier
// one under the same path. It reads the reply's text into the given type and ignores its first
// argument.
template <class Reply>
void RegisterParser(const std::string& api) {
    NetWork::ResponseParser::responseParsers()[api] = [](const std::string&, const std::string& text) {
        return std::make_unique<Reply>(NetWork::Response::ToObject<Reply>(text));
    };
}

TEST_F(EditorCheckoutJourney, ThePageGoesToTheBrowserAndTheDeveloperCommitsByHand) {
    Options.Device.Platform = Platform::Editor;
    Start();
    OpenPack();
    FillInCard();
    Click("OnConfirm");
    Click("Copy");
    Inspect("checkout-editor");

    const Sandbox::Order order = Site.Orders.All().at(0);
    EXPECT_THAT(Urls, testing::ElementsAre(Site.Pages.PageUrl(order)));
    // Copy hands the developer the script that belongs to this order's page.
    EXPECT_EQ(Host::Instance().Clipboard(), Checkout::PageScript(order));
    EXPECT_EQ(WebBrowser::Instance().ProcessId(), 0);

    Site.Orders.Settle(order.Number, Sandbox::OrderStatus::Paid);
    // The game has no page of its own to tell it the outcome here; it asks when the developer
    // commits.
    Click("Commit");
    Settle();
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(EditorCheckoutJourney, GivenItsParsersTheCashApiCreditsAPaidOrderAndNoOther) {
    Options.Device.Platform = Platform::Editor;
    Start(/*isPayCenter=*/false);
    RegisterParser<NetWork::ChargeCreateResponse>("charge/create/");
    RegisterParser<NetWork::ChargeWebviewCommitResponse>("charge/webview/commit");
    // Returns the totals so far and not the change made by this order, so the failures of earlier
    // calls stay in the later results.
    const auto payWith = [&](Sandbox::OrderStatus outcome) {
        Click("paypal");
        Settle();
        Site.Orders.Settle(Site.Orders.All().back().Number, outcome);
        Click("Commit");
        Settle();
        return std::tuple(CoinsGained(), Failures);
    };

    OpenPack();
    EXPECT_EQ(payWith(Sandbox::OrderStatus::Declined), std::tuple(0, 1));
    // The scripted reply takes the place of the site's own answer to this commit. The order is
    // still being paid, and that must count as a failure and not as a credit.
    Site.Http.Script(Sandbox::CashApi::kCommitPath, Fault::Answer(200, R"({"code":20001,"data":{"status":3}})"));
    EXPECT_EQ(payWith(Sandbox::OrderStatus::Paying), std::tuple(0, 2));
    // The failures stay at 2, so the earlier orders neither block this one nor get counted again.
    EXPECT_EQ(payWith(Sandbox::OrderStatus::Paid), std::tuple(kCheapCoins, 2));
}

}  // namespace
