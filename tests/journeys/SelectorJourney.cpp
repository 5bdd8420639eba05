/*
 * Drives the character carousel, its slots and the home screen's hero button through simulated
 * input and game time. Most tests launch with a prepared save, open the selector, drag or step,
 * and read the result as a position in slots or as the shown name. The buying and gift tests
 * launch a second time, so that their last checks read what was stored and not what was in memory.
 * Timing matters throughout: a wait between a drag and the release changes how the carousel moves
 * on.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"
#include "journeys/CharacterJourney.h"
#include "sandbox/Site.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/PimloShopElement.h"

using testing::ElementsAre;

namespace {

class SelectorJourney : public CharacterJourney {
protected:
    /// In slots from the first.
    static float Position() {
        // The root moves left as later slots reach the middle, hence the minus sign: with a
        // spacing of 4, an x of -8 is position 2. Before the first slot the result is negative.
        return -Selector().CharactersRoot->LocalPosition().x / Selector().SpaceBetweenCharacters;
    }
    static PimloShopElement& Slot(size_t index) {
        return Selector().CharactersRoot->Child(index).Require<PimloShopElement>();
    }
    static size_t SlotCount() { return Selector().CharactersRoot->ChildCount(); }
};

TEST_F(SelectorJourney, GlidesInFromTheSideWithMoreCharacters) {
    // The id, the slot where the glide ends and the position where it begins. Slot 1 is entered
    // from 11 and slot 10 from 0, so the two cases cover both directions.
    for (const auto& [id, slot, entry] : {std::tuple("Bramble", 1.f, 11.f), {"Tundra", 10.f, 0.f}}) {
        LaunchAsRegular([id = id](VelmoraGameSaveContainer& save) {
            // The inner assignment yields the selected id, which is then inserted, so that the
            // selected character is also an owned one.
            save.GameSave->OwnedCharacters.insert(save.GameSave->SelectedCharacter = id);
        });
        Click("Characters");
        while (!Selector().AnimMode) Game().RunFrame();
        EXPECT_NEAR(Position(), entry, 0.01f);
        AwaitCarousel();
        EXPECT_NEAR(Position(), slot, 0.001f);
        EXPECT_EQ(ShownName(), id);
    }
}

TEST_F(SelectorJourney, DragsSnapsCoastsAndSpringsBack) {
    LaunchAsRegular();
    OpenSelector();
    EXPECT_FLOAT_EQ(Slot(0).Owner().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Slot(1).Owner().LocalScale().x, 0.7f);
    EXPECT_FALSE(Slot(3).IsLive());

    // Dragging right at the first slot pulls the row past its end. The root stops at x = 3, and on
    // release it springs back to slot 0.
    Drag(0.9f, 10);
    EXPECT_FLOAT_EQ(Selector().CharactersRoot->LocalPosition().x, 3) << "as far past the end as it goes";
    Game().Up();
    Game().Wait(1);
    EXPECT_NEAR(Position(), 0, 0.001f);

    ASSERT_FALSE(Selector().TickSound->IsPlaying());
    Drag(-0.25f, 1);
    EXPECT_TRUE(Selector().TickSound->IsPlaying());
    // The finger rests before it lifts, so this drag ends on the neighbouring slot. The later one
    // covers the same distance but lifts right after its last move, and coasts to slot 5 or
    // beyond.
    Game().Wait(0.1);
    Game().Up();
    Game().Wait(0.5);
    EXPECT_NEAR(Position(), 1, 0.001f);
    EXPECT_EQ(ShownName(), "???");
    EXPECT_TRUE(State().FindButton("Buy") && !State().FindButton("Play"));
    EXPECT_EQ(Slot(1).CharacterScript()->Color(), Color(0.2f, 0.2f, 0.2f, 1));
    Inspect("selector-locked");

    Drag(-0.25f, 4);
    Game().Up();
    Game().Wait(3);
    EXPECT_GE(Position(), 5);
    EXPECT_NEAR(Position(), std::round(Position()), 0.001f);

    Game().Back();
    AwaitScreen("HomeScreen");
    EXPECT_EQ(GameManager::Progress().SelectedCharacter, "Pimlo") << "only playing chooses";
}

TEST_F(SelectorJourney, AFingerThatLandsDuringTheGlideTakesOverWhereThatEnds) {
    LaunchAsRegular();
    Click("Characters");
    AwaitScreen("SelectCatScreen");
    // Proves that the glide is still under way when the finger lands; otherwise the test would
    // pass without covering the takeover.
    ASSERT_GT(Position(), 2);
    Game().Down({0.9f, 0.45f});
    Game().Move({0.7f, 0.45f});
    // With the finger still down the row settles at the glide's end, slot 0. The next move of 0.35
    // to the left is then counted from there and reaches about slot 1.
    Game().Wait(2);
    EXPECT_NEAR(Position(), 0, 0.05f);
    Game().Move({0.35f, 0.45f});
    EXPECT_NEAR(Position(), 1, 0.1f);
}

TEST_F(SelectorJourney, ABoughtCharacterRunsWithItsOwnBoulderAndVoice) {
    Sandbox::Site site;
    const TempFolder folder;
    // The settings must name the sandbox site before the launch. The site and the folder are
    // locals of the test, so they outlive the game's use of them here.
    Options.SettingsFile = folder.Write("settings.json", site.GameSettings());
    site.Payments.SetPlan({.Step = "complete", .Outcome = Sandbox::OrderStatus::Paid});
    LaunchAsRegular();
    OpenSelector();
    StepRight();
    StepRight();

    Click("Buy");
    AwaitPanel("DepositInfoUI");
    // Closing the payment panel must not hand over the character; the second click on Buy shows
    // that the purchase can be started again.
    Click("OnClose");
    EXPECT_THAT(Owned(), ElementsAre("Pimlo"));
    Click("Buy");
    Click("paypal");
    ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsText("Miso"); }));
    Click("Play");
    AwaitScreen("GameScreen");

    const GamePlayScript& run = *GameManager::Instance().MenuController->Gameplay;
    EXPECT_EQ(run.MainCharacter->Require<CharacterScript>().VoicePitch, 0.8f);
    EXPECT_EQ(run.BoulderTransform->Name, "Boulder_Miso");
    Game().Wait(0.5);
    Inspect("run-as-miso");
    Launch();
    EXPECT_THAT(Owned(), ElementsAre("Miso", "Pimlo"));
    EXPECT_EQ(GameManager::Progress().SelectedCharacter, "Miso");
}

TEST_F(SelectorJourney, WorksWithNoSlotOrOne) {
    // "NoModel" gets no slot, so the two lists give 0 and 1 slots, which is offered.size() - 1.
    // With no slot there is also no Play button, and a drag must still leave the position at 0.
    for (const std::vector<std::string>& offered : {std::vector<std::string>{"NoModel"}, {"NoModel", "Pimlo"}}) {
        LaunchAsRegular();
        OfferOnly(offered);
        OpenSelector();
        Drag(-0.9f, 4);
        Game().Up();
        Game().Wait(2);
        EXPECT_EQ(SlotCount(), offered.size() - 1);
        EXPECT_NEAR(Position(), 0, 0.001f);
        EXPECT_EQ(State().FindButton("Play") != nullptr, SlotCount() == 1);
        Click("Home");
        AwaitScreen("HomeScreen");
    }
}

TEST_F(SelectorJourney, ThePartnersGiftComesOnceAndJoinsASelectorThatWasBuiltBefore) {
    Options.Device.Model = "Nerio X2";
    // Five completed games are set in advance, and the run lost below comes on top of them before
    // the gift is expected.
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.GameSave->CompletedGames = 5; });
    OpenSelector();
    // Counted on a selector that is already built, so the two slots more at the end must have been
    // added to it later.
    const size_t slotsBefore = SlotCount();
    Click("Home");
    AwaitScreen("HomeScreen");

    LoseARun();
    Click("Home");
    AwaitPanel("NerioGiftPopup");
    Game().Wait(0.6);
    Inspect("gift");
    Click("OK");
    AwaitCarousel();
    EXPECT_EQ(ShownName(), "Quenby");
    StepRight();
    EXPECT_EQ(ShownName(), "Rusko");
    EXPECT_EQ(SlotCount(), slotsBefore + 2);

    Click("Home");
    AwaitScreen("HomeScreen");
    // Leaves time for a second popup to open before the empty panel list is taken as proof that
    // the gift came once.
    Game().Wait(1);
    EXPECT_THAT(State().Panels, ElementsAre());
    Launch();
    EXPECT_EQ(GameManager::Progress().SelectedCharacter, "Quenby");
}

TEST_F(SelectorJourney, ASlotCanFollowTheSelectedCharacterAndSlideToAnother) {
    LaunchAsRegular();
    Node& node = GameManager::Instance().Owner().AddCopy(*Templates::Find("CharacterShopElement"));
    auto& slot = node.Require<PimloShopElement>();
    slot.UpdateOnActivate = true;
    // The flag is set after the copy was made, so the node is switched off and on to give it an
    // activation that sees the flag.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(slot.Character()->Name, "Pimlo");

    slot.SwapCat("Otto");
    // The swap has two halves. After 0.25 seconds the old character is still the slot's own and is
    // beyond -500 on its way out; by 0.65 seconds the new one rests at 0.
    Game().Wait(0.25);
    EXPECT_EQ(slot.Character()->Name, "Pimlo");
    EXPECT_LT(slot.CharacterRoot->LocalPosition().x, -500);
    Game().Wait(0.4);
    EXPECT_EQ(slot.Character()->Name, "Otto");
    EXPECT_EQ(slot.CharacterRoot->LocalPosition().x, 0);
}

TEST_F(SelectorJourney, TheHomeScreensButtonShowsTheSelectedHeroAndFollowsTheSelection) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) {
        save.GameSave->OwnedCharacters.insert(save.GameSave->SelectedCharacter = "Bramble");
    });
    const Node& button = *GameManager::Instance().HomeMenu->Owner().FindDescendant("Characters");
    // Looks the child up on each call, because a change of selection replaces the model under the
    // root.
    const auto shown = [&] { return button.FindDescendant("CharacterRoot")->Child(0).Name; };
    EXPECT_EQ(shown(), "Bramble");
    GameManager::Progress().SelectedCharacter = "Tundra";
    Game().Wait(Driver::kFrameSeconds);
    EXPECT_EQ(shown(), "Tundra");
    EXPECT_FALSE(button.FindDescendant("Icon")->IsActiveSelf());
    Inspect("home-with-another-hero");

    GameManager::Progress().SelectedCharacter = "Nobody";
    Game().Wait(Driver::kFrameSeconds);
    EXPECT_FALSE(button.FindDescendant("CharacterRoot")->IsActiveSelf());
    EXPECT_TRUE(button.FindDescendant("Icon")->IsActiveSelf()) << "an unknown hero leaves the cat's icon";
}

}  // namespace
