/*
 * Checks how the registry, the user settings and the progress data are created, stored, read back
 * and repaired. The registry is built on first access through GetLocalRegistry and then kept in
 * memory, so a test prepares files, platform and resources before it calls Registry(), and uses
 * Relaunch to force a new load. Expected dates rest on a test clock that stands at 13:00 local
 * time on the first of January 2026.
 */
#include <filesystem>

#include "engine/json/Json.h"
#include "framework/files/Disk.h"
#include "framework/records/GameProgressData.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/UserSettings.h"
#include "support/FrameworkTest.h"
#include "support/ScopedTimeZone.h"

namespace {

class RegistryTest : public FrameworkTest {
protected:
    static LocalRegistry& Registry() { return LocalRegistryManager::GetLocalRegistry(); }

private:
    // Stored dates carry the local offset, so the zone of the machine must not decide the expected
    // JSON. Central Europe gives +01:00 in January.
    ScopedTimeZone _zone{ScopedTimeZone::kCentralEurope};
};

TEST_F(RegistryTest, ANewRegistryTakesThePlatformsConfigurationAndKeepsItAcrossLaunches) {
    // Set before the first access, because a new registry picks the configuration of the platform
    // at that moment.
    Device.Info.Platform = Platform::iOS;
    const std::string uid = Registry().Account.DeviceUid.value();
    EXPECT_EQ(uid.size(), 32u);
    EXPECT_TRUE(Registry().Config->RatingUrl.starts_with("https://ios."));
    Registry().Config->GachaPrice = 7;
    Registry().SetLastAdDisplay("Space");
    // The update takes the user id but must not replace the device's own uid, as the checks after
    // the relaunch show.
    LocalRegistryManager::UpdateAccountData({.DeviceUid = "theirs", .UserId = 5});
    const std::string before = ToJson(Registry());
    LocalRegistryManager::SaveLocalRegistry();

    Relaunch();
    EXPECT_EQ(ToJson(Registry()), before);
    EXPECT_EQ(Registry().Account.UserId, 5);
    EXPECT_EQ(Registry().Account.DeviceUid, uid);

    LocalRegistryManager::EraseRegistry();
    EXPECT_FALSE(Disk::Exists(Data / "Registry.wtf"));
    // The erased registry is built anew from the packaged configuration, so the price is 500 again
    // and not the saved 7.
    EXPECT_EQ(Registry().Config->GachaPrice, 500);
}

TEST_F(RegistryTest, AnEraseLeavesNoFormOfTheRegistryToReadBack) {
    // The plain JSON form is read when no Registry.wtf exists. If the erase left it behind, the
    // next access would bring back 9 days.
    Data.Write("Registry.json", R"({"playDayCount":9})");
    Registry().PlayDayCount = 4;
    LocalRegistryManager::SaveLocalRegistry();

    LocalRegistryManager::EraseRegistry();
    EXPECT_EQ(Registry().PlayDayCount, 0);
    // Access alone writes nothing: the registry made by the line above exists only in memory.
    EXPECT_FALSE(Disk::Exists(Data / "Registry.wtf"));
    EXPECT_FALSE(Disk::Exists(Data / "Registry.json"));
}

TEST_F(RegistryTest, TheStoredFormIsStable) {
    // The whole text is compared, so a renamed, moved or dropped member shows up here. Dates that
    // were never set are written as year 1 without an offset, while install dates take the present
    // moment with one.
    EXPECT_EQ(ToJson(LocalRegistry()),
              R"({"account":{"socialId":null,"deviceUid":null,"userId":-1,"deviceId":-1,"playerSaveId":-1,)"
              R"("email":null},"config":null,"notifcache":null,"adWarmUpRetryTimer":60.0,"localNotifications":null,)"
              R"("installDate":"2026-01-01T13:00:00+01:00","versionInstallDate":"2026-01-01T13:00:00+01:00",)"
              R"("lastPlayedVersion":"","lastRatedVersion":"","lastGameStart":"0001-01-01T00:00:00",)"
              R"("sessionCountThisDay":0,"sessionCountTotal":0,"playDayCount":0,"adsLastDisplays":[],)"
              R"("lastInterstitialAd":"0001-01-01T00:00:00","lastRewardedAd":"0001-01-01T00:00:00","lastPlayIdx":0,)"
              R"("lastPlayIdxInSession":0,"lastInterstitialAdIdx":0,"lastRewardedAdIdx":0,"version":-2.5})");
    EXPECT_EQ(ToJson(SettingModel()),
              R"({"sfxActive":true,"musicActive":true,"locale":null,)"
              R"("lastTimeAskedForNotifs":"0001-01-01T00:00:00","requestStatus":"NeverAsked"})");
}

TEST_F(RegistryTest, ABadPackagedConfigurationLeavesTheDefaults) {
    // Three ways to fail: no text at all, valid JSON of the wrong shape, and one unknown condition
    // type deep inside. The last shows that a single bad part discards the whole configuration,
    // not just the part.
    for (const auto& [text, error] : {std::pair{"", "Failed to load GameConfig resource"},
                                      {"[1]", "Localconf could not be deserialized"},
                                      {R"({"androidConfig":{"adsStrategy":[{"conditions":[{"type":"Odd"}]}]}})",
                                       "Localconf could not be deserialized"}}) {
        // Drops the registry of the previous turn, so that the next access reads the configuration
        // again.
        Relaunch();
        const TempFolder package;
        package.Write("GameResources/GameConfig.json", text);
        UseResources(package);
        EXPECT_EQ(ToJson(*Registry().Config), ToJson(GameConfig()));
        EXPECT_EQ(TakeLogged(error), 1);
    }
}

TEST_F(RegistryTest, NullMembersOfAStoredRegistryGetTheDefaultsOfANewOne) {
    // Only the nulls are replaced: the 9 days stay, while account and configuration are filled as
    // for a new registry. A space with no recorded display answers -100.
    Data.Write("Registry.json", R"({"account":null,"config":null,"adsLastDisplays":null,"playDayCount":9})");
    EXPECT_EQ(Registry().PlayDayCount, 9);
    EXPECT_TRUE(Registry().Account.DeviceUid);
    EXPECT_TRUE(Registry().GetOfferById("RemoveAds"));
    EXPECT_EQ(Registry().GetLastAdDisplayPlayIndex("Space"), -100);
}

TEST_F(RegistryTest, LoadingKeepsTheNewestDisplayOfEachSpace) {
    // A appears with indexes 1 and 3. The record with 3 is kept and stands first, B follows, and
    // one record is reported as removed.
    Data.Write("Registry.json", R"({"adsLastDisplays":[{"space":"A","lastPlayIdx":1},{"space":"B"},)"
                                R"({"space":"A","lastPlayIdx":3}]})");
    ASSERT_EQ(Registry().AdsLastDisplays.size(), 2u);
    EXPECT_EQ(Registry().AdsLastDisplays[0].LastPlayIdx, 3);
    EXPECT_EQ(TakeLogged("Cleaned AdsLastDisplays in registry : 1 recs"), 1);
}

TEST_F(RegistryTest, AnUnreadableRegistryIsSetAsideAndALaunchLoopKeepsOnlyTheNewestThree) {
    for (int launch = 1; launch <= 5; ++launch) {
        // Overwrites the readable file saved at the end of the previous turn, as if each launch
        // found a damaged one.
        Data.Write("Registry.wtf", "garbled " + std::to_string(launch));
        Relaunch();
        // The call is made for its effect: the first access loads the file, sets it aside and
        // starts a fresh account.
        Registry();
        EXPECT_EQ(TakeLogged("Cannot read"), 1);
        EXPECT_EQ(TakeLogged("the account was started afresh"), 1);
        LocalRegistryManager::SaveLocalRegistry();
    }
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Data.Path())) {
        if (const std::string name = entry.path().filename().string(); name.starts_with("Registry")) names.insert(name);
    }
    // Five files were set aside as 1 to 5, and the two oldest are gone. Numbers go on rising and
    // are not given out again, so the highest is the newest.
    EXPECT_EQ(names, (std::set<std::string>{"Registry.unreadable3.wtf", "Registry.unreadable4.wtf",
                                            "Registry.unreadable5.wtf", "Registry.wtf"}));
    EXPECT_EQ(Disk::Read(Data / "Registry.unreadable5.wtf"), "garbled 5");
    EXPECT_EQ(Disk::Read(Data / "Registry.unreadable3.wtf"), "garbled 3");

    // A missing registry is a first run, and nothing is said of an account.
    std::filesystem::remove(Data / "Registry.wtf");
    Relaunch();
    Registry();
    EXPECT_EQ(TakeLogged("the account was started afresh"), 0);
}

TEST_F(RegistryTest, UserSettingsSurviveALaunchAndFallBackWhenUnreadable) {
    // Stores the settings at once, with no separate save before the relaunch. Members not named
    // here keep their defaults.
    UserSettings::Instance().OverrideSettings({.MusicActive = false, .Locale = "fr"});
    Relaunch();
    EXPECT_FALSE(UserSettings::Instance().CurrentSettings().MusicActive);
    EXPECT_EQ(UserSettings::Instance().CurrentSettings().Locale, "fr");

    Data.Write("settings.wtf", "garbled");
    Relaunch();
    EXPECT_TRUE(UserSettings::Instance().CurrentSettings().MusicActive);
    EXPECT_EQ(TakeLogged("Cannot read"), 1);
    // Saving after a failed read must not cost the player the old file: it is still there under
    // its new name, next to the fresh one.
    UserSettings::Instance().SaveSettings();
    EXPECT_EQ(Disk::Read(Data / "settings.unreadable1.wtf"), "garbled");
    EXPECT_TRUE(Disk::Exists(Data / "settings.wtf"));
}

TEST_F(RegistryTest, ANotificationCountsFromTodayInLocalTime) {
    LocalNotificationModel notification{.NumberOfDaysBeforeNotif = 1, .timeOfNotification = "14:0"};
    // From 13:00 today to 14:00 tomorrow is 25 hours, or 90,000 seconds. A minute of one digit is
    // accepted.
    EXPECT_EQ(notification.GetSecondsBeforeNotif(), 90'000);
    // An empty text, a missing minute, an hour out of range on either side, and letters all throw.
    for (const char* bad : {"", "14", "24:00", "-1:00", "a:b"}) {
        notification.timeOfNotification = bad;
        EXPECT_THROW(notification.GetSecondsBeforeNotif(), FormatError) << bad;
    }
}

TEST_F(RegistryTest, ProgressKeepsOneDisplayPerOfferAndEachSceneryOnce) {
    GameProgressData progress;
    // Without a date and an index the display takes the present moment and the current PlayIndex,
    // here 0.
    progress.SetLastOfferDisplay(SpotOfferTypes::Gacha);
    progress.SetLastOfferDisplay(SpotOfferTypes::Quorvo, DateTime(2020, 1, 2), 4);
    progress.PlayIndex = 6;
    // Replaces the first Gacha record in its place, now with index 6, and so it stays ahead of the
    // other offer.
    progress.SetLastOfferDisplay(SpotOfferTypes::Gacha);
    EXPECT_EQ(ToJson(progress.LastSpotOfferDisplays), R"([{"type":"Gacha","date":"2026-01-01T13:00:00+01:00","idx":6},)"
                                                      R"({"type":"Quorvo","date":"2020-01-02T00:00:00","idx":4}])");
    // An offer that was not shown yet gives index 0 and the smallest date, not an error.
    EXPECT_EQ(progress.GetLastOfferDisplayPlayIdx(SpotOfferTypes::Rate), 0);
    EXPECT_EQ(progress.GetLastOfferDisplayDate(SpotOfferTypes::Quorvo), DateTime(2020, 1, 2));
    EXPECT_EQ(progress.GetLastOfferDisplayDate(SpotOfferTypes::Rate), DateTime::MinValue());
    // The second 2 is ignored, and the order of unlocking is kept.
    for (const int scenery : {2, 0, 2}) progress.AddBG(scenery);
    EXPECT_EQ(progress.UnlockedBGs, (std::vector{2, 0}));
}

}  // namespace
