/*
 * Takes a snapshot of the running game. Observe first reads the flow and the run from the game
 * manager, then walks the nodes on screen once, and a node may be noted as a panel, a button and a
 * text. The lists keep the order of the walk, which is why FindButton and FindText search from the
 * back for the topmost.
 */
#include "drive/DriverState.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "sdk/save/VelmoraGameSaveContainer.h"

namespace {

Rect WholeScreen() { return {{}, Screen::Instance().Size()}; }

// A node with neither a button nor a field can still take presses, so it counts as enabled.
bool IsEnabled(const Node& node) {
    if (const auto* button = node.Get<Button>()) return button->Interactable;
    if (const auto* field = node.Get<InputField>()) return field->Interactable;
    return true;
}

void NoteButton(DriverState& state, const Node& node, const Placement& placement) {
    if (!node.Get<PointerHandler>()) return;
    const Vec2 centre = placement.OnScreen(placement.Area).Centre();
    // Asks what a press at the centre would hit, so a button covered there by something else is
    // left out.
    if (!WholeScreen().Contains(centre) || EventSystem::PressTarget(centre) != &node) return;
    const Vec2 fractions = centre / Screen::Instance().Size();
    state.Buttons.push_back({node.Name, fractions.x, 1 - fractions.y, IsEnabled(node)});
}

void NoteText(DriverState& state, const Node& node, const Placement& placement) {
    const auto* text = node.Get<Text>();
    if (!text || !text->IsLive() || text->Value.empty() || text->Color.a * placement.Alpha <= 0) return;
    Rect bounds = placement.OnScreen(text->Bounds());
    // What a list has scrolled out of its window is hidden, not cut off.
    if (placement.Clip) bounds = bounds.Intersection(*placement.Clip);
    if (bounds.Intersection(WholeScreen()).IsEmpty()) return;
    // Half a pixel is forgiven: on a width of 540, text that ends at 540.4 fits and at 541 does
    // not.
    constexpr float kRounding = 0.5f;
    state.Texts.push_back({node.Name, text->Value, text->Fits() && WholeScreen().Grown(kRounding).Contains(bounds)});
}

// A panel's node is named after its class.
void NotePanel(DriverState& state, const Node& node) {
    constexpr std::string_view kOtherPanels[] = {
        "CoinShopScript",
        "DepositInfoUI",
        "CreditCardUI",
        "WebViewCanvas",
    };
    if (node.Name.ends_with("Popup") || std::ranges::count(kOtherPanels, node.Name) > 0)
        state.Panels.push_back(node.Name);
}

void NoteGame(DriverState& state) {
    const GameManager& game = GameManager::Instance();
    const std::string& flowState = game.MenuController->AnimController->CurrentState();
    // "Menu>Game" gives "Menu"; with no '>' find returns npos and the whole name is kept.
    state.Screen = flowState.substr(0, flowState.find('>'));
    state.Coins = GameManager::GetCurrentSave().CurrencyAmount;

    const GamePlayScript& run = *game.GameView->GamePlay;
    // While another screen shows, neither the continue offer nor a pause is read from the run.
    const bool isOnGameScreen = game.GameView->Owner().IsActive();
    // Scenery is looked up by HeroSegmentIndex, where at throws if it is out of range; that
    // segment must have a block.
    state.Run = {.Score = game.CurrentGameScore,
                 .Segment = run.Hero()._playerCurrentSegment,
                 .Scenery = run.LevelSegments.at(run.HeroSegmentIndex())->Blocks.front().BG,
                 .Dead = run.Hero()._playerIsDead || (isOnGameScreen && game.GameView->IsOfferingContinue()),
                 .Paused = isOnGameScreen && run.IsPaused(),
                 .Tutorial = run.IsTutorial()};
}

// Gives a pointer into the given list, so it lasts only while the state it was found in is kept
// unchanged.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::Name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

DriverState DriverState::Observe() {
    DriverState state;
    NoteGame(state);
    Canvas::WalkScreen([&](const Node& node, const Placement& placement) {
        NotePanel(state, node);
        NoteButton(state, node, placement);
        NoteText(state, node, placement);
    });
    return state;
}

const DriverState::Button* DriverState::FindButton(std::string_view name) const { return FindLast(Buttons, name); }

const DriverState::Text* DriverState::FindText(std::string_view name) const { return FindLast(Texts, name); }

bool DriverState::ShowsPanel(std::string_view name) const { return std::ranges::count(Panels, name) > 0; }

// The whole value must match, not a part of it.
bool DriverState::ShowsText(std::string_view value) const {
    return std::ranges::find(Texts, value, &Text::Value) != Texts.end();
}
