/*
 * Plays the game through its overlay popups and checks the answers that reach the caller, the
 * addresses opened and the values saved. A test shows a popup with a callback that appends to
 * Heard, presses a button through Answer, then compares and empties the text with TakeHeard, so a
 * missing, doubled or misplaced call changes the string. Opened addresses gather in Urls during a
 * test, so expected lists include earlier steps.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/UserSettings.h"
#include "journeys/Journey.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/achievements/SocialPlatformsManager.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "ui/screens/SocialButtonScript.h"
#include "ui/widgets/PopupBase.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class OverlayJourney : public Journey {
protected:
    OverlayJourney() { Start(); }

    // Tests call this again to relaunch the game, after changing Options or to read back what was
    // saved.
    void Start() {
        Launch();
        Game().Wait(2);
    }

    static VelmoraCanvas& Overlay() { return VelmoraCanvas::Instance(); }
    static GameConfig& Config() { return LocalRegistryManager::Config(); }
    // Needs both the dim screen down and no popup shown, so a popup that closes but leaves the
    // screen dark is still not clear.
    static bool IsClear() { return !Overlay().BlackScreen->Owner().IsActive() && !PopupBase::APopIsDisplayed(); }

    // An answer without a value adds just the mark. One with a value must hold a bool, because
    // any_cast throws on another type; Note("") turns a false answer into "False".
    CallbackInvoker::EventCallback Note(const std::string& mark) {
        return [this, mark](const std::any& answer) {
            Heard += mark + (answer.has_value() ? ToText(std::any_cast<bool>(answer)) : "");
        };
    }
    RewardedVideoCallback NoteRating() {
        return [this](bool shown, bool rewarded) { Heard += Format("{0}/{1}", shown, rewarded); };
    }
    std::string TakeHeard() { return std::exchange(Heard, ""); }

    /// A button's name, or "back".
    void Answer(std::string_view how) {
        Game().Wait(0.1);
        how == "back" ? Game().Back() : Click(how);
        Game().RunFrame();
        State();
    }

    // Writes a one-colour PNG of the given size, then waits so the picture can load before a test
    // asks for the promotion.
    void LoadPromotion(int width, int height) {
        Data.Write("Content/promo.png", Bitmap(width, height, {60, 150, 220, 255}).EncodePng());
        Overlay().InitCrossPromo("promo.png", "https://other-game.invalid/");
        Game().Wait(0.1);
    }

    std::string Heard;
};

TEST_F(OverlayJourney, AMessageRunsOneOfItsCallbacksOnce) {
    // Heard must equal one mark exactly, so this also fails if both callbacks run. Back counts as
    // OK.
    for (const auto& [how, heard] : {std::pair{"OK", "closed"}, {"back", "closed"}, {"Action", "acted"}}) {
        Overlay().ShowMessagePopup("yes_button", Note("closed"), "no_button", true, true, Note("acted"));
        Answer(how);
        EXPECT_EQ(TakeHeard(), heard);
        EXPECT_TRUE(IsClear());
    }
    // With the sixth argument false the popup outlasts Action, so OK can still be pressed, yet
    // neither the second Action nor the OK adds to the single "acted".
    Overlay().ShowMessagePopup("yes_button", Note("closed"), "no_button", true, false, Note("acted"));
    for (const char* how : {"Action", "Action", "OK"}) Answer(how);
    EXPECT_EQ(TakeHeard(), "acted");

    Overlay().ShowMessagePopup("yes_button");
    Game().Wait(0.5);
    EXPECT_EQ(State().Buttons.size(), 1u) << "the dim screen covers every other button";
}

TEST_F(OverlayJourney, TheExitPromptReportsASecondAfterNoAndQuitsOnYes) {
    Overlay().DisplayExitgame(Note("stayed"));
    Answer("No");
    // 0.9 stops just short of the one-second delay; the further 0.2 makes 1.1 and passes it.
    Game().Wait(0.9);
    EXPECT_EQ(TakeHeard(), "");
    Game().Wait(0.2);
    EXPECT_EQ(TakeHeard(), "stayed");

    Overlay().DisplayExitgame(nullptr);
    Click("Yes");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(OverlayJourney, AHighRatingOpensTheStoreAndEveryRatingEndsAlike) {
    // The last argument decides here: false refuses the popup yet still reports False/False, while
    // true shows it. Closing without a star then reports True/False and records no rated version.
    EXPECT_FALSE(VelmoraPlatform::Instance().DisplayRatingPopup(NoteRating(), false));
    EXPECT_EQ(TakeHeard(), "False/False");
    VelmoraPlatform::Instance().DisplayRatingPopup(NoteRating(), true);
    Answer("Close");
    EXPECT_EQ(TakeHeard(), "True/False");
    EXPECT_FALSE(VelmoraSaveManager::Instance().GameSaveContainer().LastRatedVersion);

    // Star3 has to come first because Urls is not emptied between rounds: it expects 0 visits,
    // then Star4 expects 1 in total.
    for (const auto& [star, visits] : {std::pair{"Star3", 0u}, {"Star4", 1u}}) {
        Overlay().DisplayRatingPopup(NoteRating());
        Answer(star);
        Answer("back");
        Inspect(Format("overlay-{0}", star));
        EXPECT_EQ(TakeHeard(), "");
        Game().Wait(1);
        State();
        EXPECT_EQ(TakeHeard(), "True/True");
        EXPECT_EQ(Urls.size(), visits);
        EXPECT_TRUE(IsClear());
    }
    // Relaunching before the read checks that the rated version outlives the session.
    Start();
    EXPECT_EQ(VelmoraSaveManager::Instance().GameSaveContainer().LastRatedVersion, "1.0.0");

    Config().RatingUrl = "";
    EXPECT_FALSE(Overlay().DisplayRatingPopup(NoteRating()));
    EXPECT_EQ(TakeHeard(), "False/False");
}

TEST_F(OverlayJourney, OnlyAForcedUpdateStaysUp) {
    Overlay().DisplayGameNeedUpdate(false);
    Answer("Update");
    EXPECT_TRUE(IsClear());

    Overlay().DisplayGameNeedUpdate(true);
    for (const char* how : {"back", "Update"}) Answer(how);
    EXPECT_FALSE(IsClear() || State().FindButton("Close"));
    // One address comes from the optional prompt and one from the forced one; back opened nothing.
    EXPECT_THAT(Urls, ElementsAre(Config().UpdateUrl, Config().UpdateUrl));

    Config().UpdateUrl = "";
    Overlay().DisplayGameNeedUpdate(false);
    EXPECT_EQ(TakeErrors("Update URL is broken"), 1);
}

TEST_F(OverlayJourney, FeedbackAndTheNotificationRequestPassOnTheirAnswers) {
    Overlay().DisplayFeedbackPopup(Note("closed"));
    Answer("Send");
    EXPECT_EQ(TakeHeard(), "closed");
    EXPECT_THAT(Urls, ElementsAre(EndsWith("&feedback=true")));

    // Notifications start off and Yes comes last, so the saved flag has to stay false through both
    // refusals and turn true only in the third round.
    VelmoraPlatform::Instance().DisableNotifications();
    for (const auto& [how, agreed] : {std::pair{"No", false}, {"back", false}, {"Yes", true}}) {
        Overlay().DisplayRequestNotifications(Note(""));
        Answer(how);
        EXPECT_EQ(TakeHeard(), ToText(agreed));
        EXPECT_EQ(NameOf(UserSettings::Instance().CurrentSettings().RequestStatus),
                  agreed ? "AnsweredYes" : "AnsweredNo");
        EXPECT_EQ(VelmoraSaveManager::Instance().GameSaveContainer().EnabledNotifications, agreed);
    }
}

TEST_F(OverlayJourney, ThePromotionTakesItsPicturesShapeAndIsRecorded) {
    const auto note = [&](bool shown) { Heard += ToText(shown); };
    EXPECT_FALSE(Overlay().DisplayCrossPromo(note));
    LoadPromotion(345, 690);
    EXPECT_FALSE(VelmoraPlatform::Instance().DisplayCrossPromoInterstitial(note)) << "too early by its rules";

    LocalRegistryManager::GetLocalRegistry().PlayDayCount = 9;
    EXPECT_TRUE(VelmoraPlatform::Instance().DisplayCrossPromoInterstitial(note));
    // The 345 by 690 picture is half as wide as it is high, and the popup keeps that shape at 690
    // by 1380.
    EXPECT_EQ(RectTransform::Of(*Overlay().CrossPromoPopup).Size(), Vec2(690, 1380));
    EXPECT_FALSE(Overlay().BlackScreen->Owner().IsActive());
    Answer("Browse");
    EXPECT_THAT(Urls, ElementsAre("https://other-game.invalid/"));
    EXPECT_FALSE(VelmoraPlatform::Instance().DisplayCrossPromoInterstitial(note)) << "once a day";
    // Four display calls give four reports in order: no picture loaded, too early, shown, already
    // shown that day.
    EXPECT_EQ(TakeHeard(), "FalseFalseTrueFalse");
}

TEST_F(OverlayJourney, AnUnchangedPromotionKeepsItsPictureAndCallbackAndANewLinkIsTaken) {
    const auto note = [&](bool shown) { Heard += ToText(shown); };
    LoadPromotion(345, 690);
    EXPECT_TRUE(Overlay().DisplayCrossPromo(note));
    // The same file and link are given again while the popup is open. No wait follows, so the next
    // check passes only if the loaded picture was kept.
    Overlay().InitCrossPromo("promo.png", "https://other-game.invalid/");
    EXPECT_TRUE(Overlay().IsCrossPromoAvailible());
    Answer("Close");
    EXPECT_EQ(TakeHeard(), "True");

    Overlay().InitCrossPromo("promo.png", "https://third-game.invalid/");
    Game().Wait(0.1);
    EXPECT_TRUE(Overlay().DisplayCrossPromo(note));
    Answer("Browse");
    EXPECT_THAT(Urls, ElementsAre("https://third-game.invalid/"));
}

TEST_F(OverlayJourney, ARestoreEndsWhenItsMessageIsClosedAlsoWhenItFailed) {
    const auto note = [&](const std::shared_ptr<Offer>& offer) { Heard += offer ? offer->Id.Value() : "end"; };
    for (const Platform platform : {Platform::Android, Platform::Editor}) {
        Options.Device.Platform = platform;
        // A changed platform takes effect through a fresh launch.
        Start();
        VelmoraPlatform::Instance().RestoreNonConsumableOffers(note);
        Game().Wait(0.5);
        EXPECT_TRUE(State().ShowsText(Localize("restore_nopurchase")));
        EXPECT_EQ(TakeHeard(), "");
        Answer("OK");
        EXPECT_EQ(TakeHeard(), "end");
        EXPECT_TRUE(IsClear());
    }

    // A sign-in that failed, and a null offer, end the restore as one that found nothing.
    for (const std::any& failure : {std::any(std::string("LoginFailed")), std::any(std::shared_ptr<Offer>())}) {
        // The dim screen is raised by hand so that IsClear below also checks that it is taken
        // down. RestoreComplete takes no callback, so the answer arrives through the note given to
        // the last restore above.
        Overlay().EnableBlackScreen(nullptr);
        VelmoraPlatform::Instance().RestoreComplete(failure);
        Game().Wait(0.5);
        EXPECT_TRUE(State().ShowsText(Localize("restore_nopurchase")));
        Answer("OK");
        EXPECT_EQ(TakeHeard(), "end");
        EXPECT_TRUE(IsClear());
    }

    // The offer is passed on by its Id and the empty answer ends the restore, which together read
    // "Misoend".
    VelmoraPlatform::Instance().RestoreComplete(Config().GetOfferById("Miso"));
    VelmoraPlatform::Instance().RestoreComplete({});
    Game().Wait(0.5);
    EXPECT_TRUE(State().ShowsText(Localize("restore_x_purchase")));
    Answer("OK");
    EXPECT_EQ(TakeHeard(), "Misoend");
}

TEST_F(OverlayJourney, TheFlashGivesTheDimScreenBackEvenWhenInterrupted) {
    // Green near the corner tells the states apart: 255 is the white flash, below 80 the dim
    // screen.
    const auto brightness = [&] { return int{Game().Screenshot().At(5, 5).G}; };
    Overlay().MakeCameraCaptureEffect();
    EXPECT_EQ(brightness(), 255);
    Game().Wait(0.5);
    Overlay().MakeCameraCaptureEffect();
    Game().Wait(1.1);
    EXPECT_TRUE(IsClear());

    Overlay().MakeCameraCaptureEffect();
    // The message opens while the flash is running, so once the flash ends the screen must be dim
    // behind the popup, neither white nor cleared.
    Overlay().ShowMessagePopup("yes_button");
    Game().Wait(1.1);
    EXPECT_LT(brightness(), 80);
    Answer("OK");

    Overlay().EnableLoading();
    Game().Wait(0.2);
    Inspect("overlay-loading");
    Overlay().DisableLoading();
    EXPECT_EQ(Overlay().CanvasBG->Color.a, 0);
}

TEST_F(OverlayJourney, TheLeaderboardButtonShowsOneFaceAndAsksTheGamesService) {
    const Node& node = Scene::Root().AddChild("Leaderboard", [](Node& button) {
        // The images are assigned inside the setup callback because the faces are checked straight
        // after AddChild, with no frame run in between.
        auto& script = button.Add<SocialButtonScript>();
        script.GameCenterImg = button.AddChild("A");
        script.GooglePlayImg = button.AddChild("B");
    });
    EXPECT_TRUE(!node.Child(0).IsActive() && node.Child(1).IsActive());
    node.Require<SocialButtonScript>().GoToLeaderBoards();
    EXPECT_TRUE(SocialPlatformsManager::Instance().VerifyUserConnectivity);
}

}  // namespace
