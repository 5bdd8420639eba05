/*
 * Drives ads through hand-raised events and simulated time, then compares what the caller heard,
 * whether the dim screen is up and what the registry recorded. Callbacks append to one shared
 * string, which a test takes and empties between steps, so a late or doubled report spoils the
 * next comparison. Trial ads need a stocked provider, installed before the request; with none in
 * place the request is refused.
 */
#include "scenes/OverlayTest.h"
#include "sdk/ads/AdsMediationManager.h"
#include "sdk/ads/TestQuorvo.h"
#include "support/StockedProvider.h"

namespace {

class AdsTest : public OverlayTest {
protected:
    // The callback holds the fixture by pointer, so it must not be called after the test ends. A
    // shown ad without a reward adds "True/False " with its trailing space, which keeps successive
    // reports apart.
    RewardedVideoCallback Recorder() {
        return [this](bool displayed, bool rewarded) { Outcomes += Format("{0}/{1} ", displayed, rewarded); };
    }
    std::string TakeOutcomes() { return std::exchange(Outcomes, ""); }

    StockedProvider& StockProvider() {
        return StockedProvider::Install([this] { RunFrames(); });
    }

    AdsMediationManager& Ads = AdsMediationManager::Instance();
    std::string Outcomes;
};

TEST_F(AdsTest, WithoutANetworkEveryRequestIsRefusedAtOnce) {
    Registry().Config->AdsStrategies = {{"*"}};
    // Interstitial callbacks carry one flag; the adapter fills in false for the reward so that all
    // five requests share one record.
    const auto record = [&](bool displayed) { Recorder()(displayed, false); };
    EXPECT_FALSE(Sdk().DisplayInterstitialAd("Space", record));
    EXPECT_FALSE(Sdk().DisplayRewardedVideo("Space", Recorder()));
    EXPECT_FALSE(Sdk().DisplayQuorvo("Space", Recorder()));
    EXPECT_FALSE(Sdk().DisplayCrossPromoInterstitial(record));
    Ads.DisplayQvoAd(Recorder());
    EXPECT_EQ(TakeOutcomes(), "False/False False/False False/False False/False False/False ");
    EXPECT_FALSE(IsDimmed());
    // A refused request must not count as a display.
    EXPECT_TRUE(Registry().AdsLastDisplays.empty());
}

TEST_F(AdsTest, AVideoDimsAndSilencesTheGameUntilHalfASecondAfterItCloses) {
    Ads.DisplayRewardedVideo("Space", Recorder());
    // The second request meets the first one still pending, which is logged once. Both pass a
    // recorder, yet a single report arrives at the end.
    Ads.DisplayRewardedVideo("Space", Recorder());
    EXPECT_EQ(TakeLogged("Ad not cleared"), 1);
    RunFor(1);
    // The start comes before the watchdog's limit of a little over four seconds, so the ten
    // seconds that follow bring no report.
    Ads.OnRVDisplayStart();
    RunFor(10);
    EXPECT_TRUE(IsDimmed() && Overlay().LoadingAnim->IsActive());
    EXPECT_FLOAT_EQ(Overlay().BlackScreen->Color.a, 0.75f);
    EXPECT_EQ(SoundsManager::Instance().MasterVolume(), -100);

    Ads.OnRVClosed();
    // 0.4 seconds is still short of the half second after closing; one more second goes past it
    // and brings the report.
    RunFor(0.4);
    EXPECT_EQ(TakeOutcomes(), "");
    RunFor(1);
    EXPECT_EQ(TakeOutcomes(), "True/False ");
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(SoundsManager::Instance().MasterVolume(), 0);
}

TEST_F(AdsTest, TheWatchdogEndsASilentVideoUnlessTheGameLostTheFocus) {
    Ads.DisplayRewardedVideo("Space", Recorder());
    // The two waits bracket the watchdog: still silent at 4.1 seconds, reported by 4.3.
    RunFor(4.1);
    EXPECT_EQ(TakeOutcomes(), "");
    RunFor(0.2);
    EXPECT_EQ(TakeOutcomes(), "False/False ");
    EXPECT_FALSE(IsDimmed());

    // An empty placement fails by itself within 0.3 seconds, long before the watchdog could be the
    // cause.
    Ads.DisplayRewardedVideo("", Recorder());
    RunFor(0.3);
    EXPECT_EQ(TakeLogged("Placement id is null"), 1);
    EXPECT_EQ(TakeOutcomes(), "False/False ");

    Ads.DisplayRewardedVideo("Space", Recorder());
    RunFor(1);
    // Going to the background and straight back is enough to silence the watchdog, even though the
    // game has the focus again during the ten seconds.
    Engine->SetInBackground(true);
    Engine->SetInBackground(false);
    RunFor(10);
    EXPECT_EQ(TakeOutcomes(), "");
}

TEST_F(AdsTest, OnlyTheEventsOfAnAdOnScreenCallOffTheWatchdog) {
    using Manager = AdsMediationManager;
    // The flag tells whether the event calls off the watchdog. Ready, clicked, rewarded and ended
    // do not, as they don't prove that an ad is on screen now.
    const std::pair<std::function<void(Manager&)>, bool> cases[] = {
        {&Manager::OnRVOpened, true},
        {&Manager::OnInterstitialStart, true},
        {&Manager::OnInterstitialDisplaySuccess, true},
        {&Manager::OnRVEnded, false},
        {&Manager::OnInterstitialReady, false},
        {&Manager::OnInterstitialClicked, false},
        {&Manager::OnInterstitialRewarded, false},
    };
    for (const auto& [event, callsOff] : cases) {
        Ads.DisplayRewardedVideo("Space", Recorder());
        RunFor(1);
        event(Ads);
        // Together with the first second this makes five, past the watchdog's limit, so an empty
        // record means that it was called off.
        RunFor(4);
        EXPECT_EQ(TakeOutcomes().empty(), callsOff);
        // Where the watchdog was called off the ad is still pending and would disturb the next
        // round. Anything that the clearing itself reports is thrown away.
        Ads.ClearAndResetAds({});
        TakeOutcomes();
    }
}

TEST_F(AdsTest, ASecondProviderDestroysItself) {
    // Asking for the instance first makes sure that the place is taken before the second provider
    // appears.
    const Quorvo::Quorvo* first = Quorvo::Quorvo::Instance();
    const Handle<Node> second = Scene::Root().AddChild("Second").Add<StockedProvider>().Owner();
    RunFrames();
    EXPECT_TRUE(!second && Quorvo::Quorvo::Instance() == first);
}

TEST_F(AdsTest, AnInterstitialThatWasShownIsRecordedAndItsCallbackForgotten) {
    Registry().LastPlayIdx = 6;
    // The request is refused at once, which gives "False", but its callback stays registered. The
    // first call below adds "True" and drops it, so the second call adds nothing.
    Sdk().DisplayInterstitialAd("Space", [&](bool displayed) { Outcomes += ToText(displayed); });
    Sdk().InterstitialCallback(true);
    Sdk().InterstitialCallback(false);
    EXPECT_EQ(TakeOutcomes(), "FalseTrue");
    EXPECT_EQ(Registry().GetLastAdDisplayPlayIndex("Space"), 6);
    EXPECT_EQ(Registry().LastInterstitialAdIdx, 6);
    // Equality holds because the test clock stands still between the callback and this line.
    EXPECT_EQ(Registry().LastInterstitialAd, DateTime::Now());

    // The dim screen is raised by hand, so the closing event alone must lift it.
    Overlay().EnableBlackScreen(nullptr);
    Ads.OnInterstitialClosed();
    EXPECT_FALSE(IsDimmed());
}

TEST_F(AdsTest, EveryEndOfATrialAdReportsAndLiftsTheDimScreen) {
    StockedProvider& provider = StockProvider();
    Registry().Config->AdsStrategies = {{"Space"}};
    Registry().LastPlayIdx = 3;
    EXPECT_FALSE(Sdk().IsQuorvoAvailable("Elsewhere"));

    // Codes 9 and 11 end without a reward and leave no display record. The rewarded code 10 has to
    // come last, because every round starts by expecting an empty record.
    for (const auto& [code, outcome] : {std::pair{"9", "False/False "}, {"11", "False/False "}, {"10", "True/True "}}) {
        EXPECT_TRUE(Registry().AdsLastDisplays.empty());
        ASSERT_TRUE(Sdk().DisplayQuorvo("Space", Recorder()));
        RunFor(10);
        // An unknown code is logged but does not end the ad: the screen stays dim until a known
        // code follows.
        provider.OnAdClosed("12");
        EXPECT_EQ(TakeLogged("OnAdClosed : Unknown result code"), 1);
        EXPECT_TRUE(IsDimmed());
        provider.OnAdClosed(code);
        EXPECT_EQ(TakeOutcomes(), outcome);
        EXPECT_FALSE(IsDimmed());
    }
    EXPECT_EQ(Registry().LastRewardedAdIdx, 3);

    // A provider that turns the ad down after the request must still lead to a report and a lifted
    // screen.
    provider.Accepts = false;
    Sdk().DisplayQuorvo("Space", Recorder());
    RunFor(0.3);
    EXPECT_EQ(TakeOutcomes(), "False/False ");
    EXPECT_FALSE(IsDimmed());
}

TEST_F(AdsTest, TheTestScreenFollowsTheProvider) {
    const Node& node = Scene::Root().AddChild("Test", [](Node& screen) {
        auto& script = screen.Add<TestQuorvo>();
        script.statusTxt = screen.AddChild("Status").Add<Text>();
        script.adRequestBtn = screen.AddChild("Request").Add<Button>();
    });
    auto& screen = node.Require<TestQuorvo>();
    screen.OnAdRequestBtnClick();
    EXPECT_EQ(screen.statusTxt->Value, "Quorvo isn't available");

    const StockedProvider& provider = StockProvider();
    screen.OnAdRequestBtnClick();
    EXPECT_EQ(screen.statusTxt->Value, "Ad request send");
    // No frame runs between the result and the check, so the screen must follow the provider's
    // events directly.
    provider.OnAdClosed("10");
    EXPECT_EQ(screen.statusTxt->Value, "Quorvo Result : Ad Rewarded !");
    Quorvo::Events::Instance().OnReady.Raise(false);
    EXPECT_FALSE(screen.adRequestBtn->Interactable);
}

}  // namespace
