/*
 * Plays launches of the SDK on a test clock and checks what start-up logs, sends, counts and
 * stores. A test changes the settings or the device first, then StartUp calls InitPlatform and
 * runs frames until the callback comes. Work that outlasts start-up, such as the delayed
 * initialize command, is reached with RunFor, and AwaitReplies then comes before the outcome is
 * checked. Tests that need another launch call Relaunch before they change the settings again.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "engine/net/CurlLibrary.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/VelmoraSettings.h"
#include "sandbox/Cryptography.h"
#include "sandbox/Site.h"
#include "sdk/achievements/AchievementsManager.h"
#include "support/ScopedTimeZone.h"
#include "support/SdkTest.h"
#include "support/TestServer.h"

namespace {

using Sandbox::Backend;
using testing::HasSubstr;

class StartupTest : public SdkTest {
protected:
    /// The SDK has read its settings by now, so they are changed where it keeps them.
    void UseSandbox() {
        VelmoraSettings::Instance().BackendURL = Site.Http.Url() + Backend::kPath;
        VelmoraSettings::Instance().SecretHashCode = Backend::kSigningConstant;
    }

    /// Returns the number of frames that it took.
    int StartUp() {
        // Reset so that the loop below waits for this call's callback and not an earlier one's.
        Completions = 0;
        Sdk().InitPlatform([this](const std::any&) { ++Completions; });
        int frames = 0;
        // A callback from within InitPlatform gives 0 frames. One that fails to come ends the loop
        // at 100, so a test fails instead of hanging.
        for (; Completions == 0 && frames < 100; ++frames) RunFrames();
        return frames;
    }

    Sandbox::Site Site;
    // Callbacks since the last StartUp began. It goes on counting after StartUp returns, so a late
    // second callback shows.
    int Completions = 0;

private:
    // Tests compare an hour of the day and reckon due dates from today, so the machine's own zone
    // must not matter.
    ScopedTimeZone _zone{ScopedTimeZone::kUtc};
};

TEST_F(StartupTest, RunsItsStepsInOrderAndCompletesOnce) {
    StartUp();
    // The search goes forward through the log and doesn't restart, so a step logged before its
    // predecessor isn't found. Other lines may stand in between.
    size_t at = 0;
    for (const char* step :
         {"Initializing Ads Framework", "Initializing Social platform", "Initializing Achievements",
          "Loading Localization", "Initializing Analytics", "callback of finished loading : 1 over 2",
          "callback of finished loading : 2 over 2", "Velmora Initialization Complete", "Save game notifs"}) {
        while (at < Log.size() && Log[at].Text != step) ++at;
        ASSERT_LT(at, Log.size()) << step;
    }
    EXPECT_EQ(Localize("yes_button"), "Yes");
    RunFor(20);
    EXPECT_EQ(Completions, 1);

    EXPECT_EQ(StartUp(), 0) << "a second call only calls back";
    EXPECT_EQ(Registry().SessionCountTotal, 1);
}

TEST_F(StartupTest, TakesTheSameFramesWhateverTheBackendDoes) {
    using Sandbox::Fault;
    // Signed out, so that the command goes out during start-up.
    Device.Preferences["GPGS_SO"] = "1";
    // In turn: a normal reply, an error status, a reply that is held back, and a refused
    // connection.
    const std::vector<std::function<void()>> backends{
        [] {},
        [&] { Site.Http.Script(Backend::kPath, Fault::Answer(503, "Closed")); },
        [&] { Site.Http.Script(Backend::kPath, Fault::Hold()); },
        [] { VelmoraSettings::Instance().BackendURL = TestServer::RefusingUrl(); },
    };
    for (const auto& setUpBackend : backends) {
        Relaunch();
        UseSandbox();
        // Must follow UseSandbox, as the last entry replaces the URL set there.
        setUpBackend();
        EXPECT_EQ(StartUp(), 1);
        EXPECT_EQ(TakeLogged("Running initialize command"), 1);
        RunFor(20);
        EXPECT_EQ(TakeLogged("Running initialize command"), 0) << "the sign-in timer was cancelled";
    }
}

TEST_F(StartupTest, InitializeGoesOutSignedAfterTheSignInWaitAndItsReplyIsDropped) {
    UseSandbox();
    StartUp();
    // The two runs add up to 8.1 seconds and so bracket a wait of 8: nothing may be under way at
    // 7.9.
    RunFor(7.9);
    EXPECT_EQ(WebClient::Instance().InFlight(), 0u);
    RunFor(0.2);
    AwaitReplies();

    const auto requests = Site.Http.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Backend::FindFault(requests[0]), "");
    // The text ends at the opening quote of the hash, so the hash's value isn't compared here.
    EXPECT_THAT(requests[0].Body,
                HasSubstr(R"("cmd":"Initialize","cmdData":"{\"deviceName\":\"Test\",\"deviceModel\":\"Test phone\",)"
                          R"(\"stamp\":0,\"rdcs\":-1}","gameId":"pimlo","platform":"Android","hash":")"));
    EXPECT_EQ(TakeLogged("aborted"), 0);
    EXPECT_EQ(Registry().Account.UserId, -1);
}

TEST_F(StartupTest, TheWebLibraryIsLoadedByTheFirstCommandThatLeavesAndNotBefore) {
    const auto isLoaded = [] {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking
        // doesn't load it. A handle given still adds a reference, which dlclose must return.
        void* library = dlopen(CurlLibrary::kFile, RTLD_LAZY | RTLD_NOLOAD);
        if (library) dlclose(library);
        return library != nullptr;
    };
    // Run alone, this test has no earlier one to blame, so a library already loaded goes on to
    // fail the next check.
    if (isLoaded() && testing::UnitTest::GetInstance()->test_to_run_count() > 1) {
        GTEST_SKIP() << "an earlier test of this process may have loaded it";
    }
    EXPECT_FALSE(isLoaded()) << "the game links it";
    // The backend of the settings is off this machine, so its command is refused at once.
    StartUp();
    RunFor(8.1);
    AwaitReplies();
    EXPECT_EQ(TakeLogged("Running initialize command"), 1);
    EXPECT_FALSE(isLoaded());

    Relaunch();
    UseSandbox();
    StartUp();
    RunFor(8.1);
    AwaitReplies();
    EXPECT_EQ(Site.Http.Requests().size(), 1u);
    EXPECT_TRUE(isLoaded());
}

TEST_F(StartupTest, AGameNotificationFallsDueOnItsOwnDateWhicheverDaysThePlayerLaunches) {
    constexpr double kDay = 24 * 3600;
    // Due two days after the launch at 10:00, added on the day of the launch or, past midnight, on the next one.
    for (const int awake : {0, 1}) {
        Relaunch();
        StartUp();
        // With awake 1, today is already the day after the launch, so one day is added instead of
        // two and the due date stays the same.
        TestClock().ShiftCalendar(awake * kDay);
        Sdk().AddNotification("gift", DateTime::Today().AddDays(2 - awake).AddHours(10), "body", "title");
        for (const bool due : {false, true}) {
            // Counted from the launch day, the first pass lands on day 1 for both values of awake:
            // 0 + 1 or 1 + 0. The second adds a day and lands on day 2, when the notification is
            // due.
            TestClock().ShiftCalendar((due ? 1 : 1 - awake) * kDay);
            Relaunch();
            StartUp();
            EXPECT_EQ(Registry().GameLocalNotifications->empty(), due) << "passed ones are deleted; awake " << awake;
        }
    }
}

TEST_F(StartupTest, CountsLaunchesDaysAndVersions) {
    const auto launchAfter = [&](double hours, const char* version) {
        TestClock().ShiftCalendar(hours * 3600);
        Relaunch();
        VelmoraSettings::Instance().GameVersion = version;
        StartUp();
        // The index within the session starts again at each launch, while LastPlayIdx runs on
        // across launches.
        EXPECT_EQ(Registry().LastPlayIdxInSession, 0);
        Sdk().PlayComplete();
        const LocalRegistry& registry = Registry();
        return Format("{0} {1} {2} {3} {4} {5}", registry.SessionCountTotal, registry.SessionCountThisDay,
                      registry.PlayDayCount, registry.LastPlayIdx, registry.LastPlayedVersion,
                      registry.VersionInstallDate.Hour());
    };
    EXPECT_EQ(launchAfter(0, "1.0.0"), "1 1 1 1 D1.0.0 12");
    // From hour 12, 11 hours lead to 23, still the same day: the day's sessions go to 2 and the
    // days played stay at 1. The version is unchanged, so its install hour stays 12.
    EXPECT_EQ(launchAfter(11, "1.0.0"), "2 2 1 2 D1.0.0 12");
    // Two more hours pass midnight to hour 1: the day's sessions restart at 1, the days played
    // become 2, and the new version gets its own install hour.
    EXPECT_EQ(launchAfter(2, "1.0.1"), "3 1 2 3 D1.0.1 1");
}

TEST_F(StartupTest, ABadListOfAchievementsDoesNotHoldItUp) {
    for (const auto& [text, complaint] :
         {std::pair<const char*, const char*>{"{ not json", "Cannot read the achievements"},
          {"", "Achievements definition not found"},
          {nullptr, "Achievements file not found"}}) {
        Relaunch();
        Registry();
        const TempFolder package;
        package.Write("localization_en.txt", "");
        // A null text leaves the file out altogether, which gives a complaint of its own.
        if (text) package.Write("Achievements.json", text);
        UseResources(package);
        EXPECT_EQ(StartUp(), 1);
        EXPECT_EQ(TakeLogged(complaint), 1);
        EXPECT_TRUE(AchievementsManager::Instance().Achievements.empty());
    }
}

TEST_F(StartupTest, ASecondPlatformDestroysItself) {
    // Taken before the second platform exists, to show that Sdk() still gives the same object
    // afterwards.
    const VelmoraPlatform* first = &Sdk();
    const Handle second = Scene::Root().AddChild("Second").Add<VelmoraPlatform>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Sdk(), first);
}

TEST_F(StartupTest, TheSupportAddressCarriesASignedQuery) {
    UseSandbox();
    // The ampersand would end the parameter early if it weren't escaped, so the query must carry
    // it as %26.
    VelmoraSettings::Instance().GameId = "a&b";
    Sdk().OpenSupportURL(true);
    // The signed text is the user id, the same -1 as in the query's u, followed directly by the
    // signing constant.
    const std::string hash = Sandbox::Sha256(std::string("-1") + Backend::kSigningConstant);
    EXPECT_THAT(Device.OpenedUrls.at(0),
                testing::MatchesRegex(Settings::Text("supportUrl") + "\\?p=AndroidD&u=-1&g=a%26b&e=&h=" + hash +
                                      "&l=en&cb=[0-9]{1,5}&feedback=true"));
}

}  // namespace
