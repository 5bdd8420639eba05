/*
 * Drives the character selector and the loss of a run by clicks and drags, as a player would. Each
 * step waits for its screen and then for movement to end, so that the next input meets a carousel
 * at rest.
 */
#include "journeys/CharacterJourney.h"

#include "framework/records/LocalRegistryManager.h"
#include "ui/screens/PimloSelectMenuController.h"
#include "ui/screens/PimloSelector.h"

void CharacterJourney::OfferOnly(const std::vector<std::string>& characters) {
    auto& offers = LocalRegistryManager::Config().Offers;
    // Offers of other kinds stay. Erasing comes before adding, or the new ones would go as well.
    std::erase_if(offers, [](const auto& offer) { return offer->Content == Offer::kCharacter; });
    for (const std::string& id : characters) offers.push_back(Offer::CreateCharacterOffer(id));
}

PimloSelector& CharacterJourney::Selector() {
    return *GameManager::Instance().CharacterSelectionMenu->CharactersManager;
}

void CharacterJourney::OpenSelector() {
    Click("Characters");
    AwaitCarousel();
}

void CharacterJourney::AwaitCarousel() {
    AwaitScreen("SelectCatScreen");
    ASSERT_TRUE(WaitUntil([](const DriverState&) { return !Selector().AnimMode; }));
    Game().Wait(0.5);
}

void CharacterJourney::Drag(float by, int frames) {
    // Starts near the edge opposite to the drag, which leaves room for it: -0.3 runs from 0.95 to
    // 0.65.
    const Vec2 start(by < 0 ? 0.95f : 0.05f, 0.45f);
    Game().Down(start);
    for (int frame = 1; frame <= frames; ++frame) {
        Game().Move(start + Vec2(by * static_cast<float>(frame) / static_cast<float>(frames), 0));
    }
}

void CharacterJourney::StepRight() {
    Drag(-0.3f, 5);
    // The finger rests before it lifts, so that the carousel gets no swing from the drag.
    Game().Wait(0.1);
    Game().Up();
    Game().Wait(0.5);
}

std::string CharacterJourney::ShownName() {
    const DriverState state = State();
    return state.FindText("Name") ? state.FindText("Name")->Value : "";
}

void CharacterJourney::LoseARun() {
    Click("Play");
    // Nobody steers, so the hero fails by himself; the longer limit leaves time for that.
    ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsPanel("ContinuePopup"); }, 30));
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    Game().Wait(0.5);
}
