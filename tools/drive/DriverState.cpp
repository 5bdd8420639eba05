#include "drive/DriverState.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace {

Rect WholeScreen() { return {{}, Screen::Instance().Size()}; }

bool IsEnabled(const Node& node) {
    if (const auto* button = node.Get<Button>()) return button->Interactable;
    if (const auto* field = node.Get<InputField>()) return field->Interactable;
    return true;
}

void NoteButton(DriverState& state, const Node& node, const Placement& placement) {
    if (!node.Get<PointerHandler>()) return;
    const Vec2 centre = placement.OnScreen(placement.Area).Centre();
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
    constexpr float kRounding = 0.5f;
    state.Texts.push_back({node.Name, text->Value, text->Fits() && WholeScreen().Grown(kRounding).Contains(bounds)});
}

template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::Name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

DriverState DriverState::Observe() {
    DriverState state;
    Canvas::WalkScreen([&](const Node& node, const Placement& placement) {
        NoteButton(state, node, placement);
        NoteText(state, node, placement);
    });
    return state;
}

const DriverState::Button* DriverState::FindButton(std::string_view name) const { return FindLast(Buttons, name); }

const DriverState::Text* DriverState::FindText(std::string_view name) const { return FindLast(Texts, name); }

bool DriverState::ShowsText(std::string_view value) const {
    return std::ranges::find(Texts, value, &Text::Value) != Texts.end();
}
