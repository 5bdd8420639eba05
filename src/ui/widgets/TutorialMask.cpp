/*
 * Builds a spotlight out of five panels: one is fitted over the target and four are placed around
 * it. ShowTutoMask stores the request, lays out panels and hint while they are hidden, and leaves
 * the visible part to Reveal, at once or after a delay. Reveal adds the hand or the swipe and
 * starts the fade, which HideMask later runs the other way. Fades and delayed calls are registered
 * on the component itself, so one Tweens::Kill in either call clears what is pending.
 */
#include "ui/widgets/TutorialMask.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Placement.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

constexpr std::string_view kHandTemplate = "Tutorial/ClickTuto";
constexpr std::string_view kSwipeTemplate = "Tutorial/SwipeTuto";
constexpr float kSpotlightMargin = 10;
/// The side panels reach this far past the screen's edges.
constexpr float kBleed = 2;
constexpr float kLayoutWidth = 960;
/// For a hand that would hang off the bottom of the screen.
constexpr float kRaisedHandAngle = 115;

void Put(RectTransform& panel, Vec2 size, Vec2 position) {
    panel.SizeDelta = size;
    panel.SetPositionInParent(position);
}

}  // namespace

void TutorialMask::OnStart() {
    LoadComponents();
    // A mask that is shown for the first time starts only after it has put up its hint.
    if (!_maskEnabled) EnableHintText(false);
}

// Can run before OnStart, since ShowTutoMask may be the first call, so PanelImages goes through it
// each time. The masked panel's image is assigned last; once it is set, all five are, and the rest
// is skipped.
void TutorialMask::LoadComponents() {
    if (!_clickHandTemplate) _clickHandTemplate = Templates::Find(kHandTemplate);
    if (_maskedPanelImg) return;
    _topPanelImg = _topPanel->Owner().Require<Image>();
    _bottomPanelImg = _bottomPanel->Owner().Require<Image>();
    _leftPanelImg = _leftPanel->Owner().Require<Image>();
    _rightPanelImg = _rightPanel->Owner().Require<Image>();
    _maskedPanelImg = _maskedPanel->Owner().Require<Image>();
}

std::array<Image*, 5> TutorialMask::PanelImages() {
    LoadComponents();
    return {&*_topPanelImg, &*_bottomPanelImg, &*_leftPanelImg, &*_rightPanelImg, &*_maskedPanelImg};
}

// The masked panel stands last in the array. SetPanelsColor paints all five alike, so one of them
// speaks for the rest.
Color TutorialMask::PanelsColor() { return PanelImages().back()->Color; }

void TutorialMask::SetPanelsColor(const Color& colour) {
    for (Image* panel : PanelImages()) panel->Color = colour;
}

void TutorialMask::SetPanelsActive(bool on) {
    for (Image* panel : PanelImages()) panel->Owner().SetActive(on);
}

TutorialMask& TutorialMask::ShowTutoMask(RectTransform& target, bool showHand, bool showSwipe, const Hint& hint,
                                         const Fade& fade, Vec2 handPosition) {
    // A fade-out that is still running would hide the new mask when it ends.
    Tweens::Kill(*this);
    SetPanelsActive(false);
    Owner().SetActive(true);
    _showClick = showHand;
    _showSwipe = showSwipe;
    _clickRelativePos = handPosition;
    _maskEnabled = true;
    DeleteAllHands();

    // The order matters: a Relative hint takes its height from the fitted panel, and the side
    // panels are measured from it too.
    FitMaskedPanelTo(target);
    SetHintText(hint);
    _floatingHintText->Owner().SetSiblingIndex(SIZE_MAX);
    UpdateSidePanels();

    if (fade.Delay > 0) {
        Tweens::DelayedCall(
            *this, fade.Delay, [this, fade] { Reveal(fade); }, TimeBase::Unscaled);
    } else {
        Reveal(fade);
    }
    return *this;
}

// Goes from the target's space to the screen and back into the space of the panel's parent, so the
// two may sit under different parents. The scale is read from the matrix diagonal, which holds for
// targets that are not rotated against that parent. A target of 200 by 80 at a relative scale of
// 0.5 gives a panel of 110 by 50.
void TutorialMask::FitMaskedPanelTo(RectTransform& target) {
    const Mat4 parentToScreen = Placement::Of(*_maskedPanel->Owner().Parent()).ToScreen;
    const Mat4 targetToParent = glm::inverse(parentToScreen) * target.LocalToScreen();
    const Vec2 scale(targetToParent[0][0], targetToParent[1][1]);
    const Vec2 centre = TransformPoint(targetToParent, {target.LocalRect().Centre(), 0});
    _maskedPanel->Owner().SetLocalScale(Vec3(1));
    Put(*_maskedPanel, target.Size() * scale + kSpotlightMargin, centre);
}

void TutorialMask::UpdateSidePanels() {
    const Vec2 scale = _maskedPanel->Owner().LocalScale();
    const Vec2 position = _maskedPanel->PositionInParent();
    const Rect local = _maskedPanel->LocalRect();
    // The hole in the parent's coordinates: with position 100, scale 2 and local edges at -30 and
    // 30 it runs from 40 to 160.
    const Rect hole{position + scale * local.Min, position + scale * local.Max};
    const Vec2 canvas = CanvasSize();

    Put(*_leftPanel, {hole.Min.x, canvas.y + kBleed}, {0, -kBleed});
    Put(*_rightPanel, {canvas.x - hole.Max.x, canvas.y + kBleed}, {kLayoutWidth, -kBleed});
    Put(*_topPanel, {hole.Width(), canvas.y - hole.Max.y + kBleed}, {position.x, canvas.y + kBleed});
    Put(*_bottomPanel, {hole.Width(), hole.Min.y + kBleed}, {position.x, -kBleed});
}

void TutorialMask::Reveal(const Fade& fade) {
    if (_showClick) AddHand(_clickRelativePos);
    if (_showSwipe) EnableSwipeTuto(true);
    EnableHintText(true);
    FadePanels(Color(0), {0, 0, 0, fade.Alpha}, fade.Duration, 0, false);
}

void TutorialMask::HideMask(float fadeDuration, float delay) {
    // A second call does nothing, so it cannot restart a running fade-out.
    if (!_maskEnabled) return;
    Tweens::Kill(*this);
    DeleteAllHands();
    EnableSwipeTuto(false);
    _maskEnabled = false;
    // Starts from the present colour, so a fade-in cut short does not jump to its full alpha
    // first.
    FadePanels(PanelsColor(), Color(0), fadeDuration, delay, true);
}

void TutorialMask::FadePanels(const Color& from, const Color& to, float seconds, float delay, bool fadeOut) {
    SetPanelsColor(from);
    SetPanelsActive(true);
    Tweens::To(
        *this, [this] { return PanelsColor(); }, [this](const Color& colour) { SetPanelsColor(colour); }, to, seconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete([this, fadeOut] {
            if (!fadeOut) return;
            Owner().SetActive(false);
            SetPanelsActive(false);
        });
}

void TutorialMask::SetHintText(const Hint& hint) {
    EnableHintText(false);
    const bool isInside = hint.Position == HintTextPosition::Inside;
    _hintText->SetLocalizedText(isInside ? hint.Key : "");
    _floatingHintText->SetLocalizedText(isInside ? "" : hint.Key);
    // At Bottom, a text 60 high with an Offset of 20 lands at 60 / 2 + 20 = 50.
    if (!isInside)
        _floatingHintText->Transform().SetAnchoredPosition({kLayoutWidth / 2, FloatingHintHeight(hint) + hint.Offset});
}

float TutorialMask::FloatingHintHeight(const Hint& hint) const {
    const float ownHeight = _floatingHintText->Transform().Size().y;
    switch (hint.Position) {
        case HintTextPosition::Top: return CanvasSize().y - ownHeight;
        case HintTextPosition::Bottom: return ownHeight / 2;
        case HintTextPosition::Middle: return CanvasSize().y / 2;
        // Relative ends up here; SetHintText does not ask for a height when the hint is Inside.
        default: return _maskedPanel->AnchoredPosition().y;
    }
}

void TutorialMask::EnableHintText(bool on) {
    // At most one of the two texts shows, and the inner one wins when both have a value.
    const bool inside = on && !_hintText->Value.empty();
    _hintText->Owner().SetActive(inside);
    _floatingHintText->Owner().SetActive(on && !inside && !_floatingHintText->Value.empty());
}

Node& TutorialMask::AddHand(Vec2 position, Vec3 scale, Node* parent) {
    return AddTutoWidget(kHandTemplate, position, scale, parent);
}

Node& TutorialMask::AddTutoWidget(std::string_view resourcePath, Vec2 position, Vec3 scale, Node* parent) {
    LoadComponents();
    _clickTutoAnchor->SetActive(true);
    Node& widget = VelmoraUtils::InstantiateTemplate(resourcePath, parent ? *parent : *_clickTutoAnchor);
    _clickTutoGO.emplace_back(widget);
    MoveHand(position, &widget);
    // Must follow MoveHand, which resets the scale to 1.
    widget.SetLocalScale(scale == Vec3(0) ? Vec3(1) : scale);
    return widget;
}

void TutorialMask::MoveHand(Vec2 position, Node* hand) {
    RectTransform& anchor = RectTransform::Of(*_clickTutoAnchor);
    anchor.AnchorMin = anchor.AnchorMax = Vec2(0.5f);
    anchor.SetAnchoredPosition({0, 0});
    if (!hand) return anchor.SetPositionInParent(position);

    LoadComponents();
    const float handHeight = _clickHandTemplate ? RectTransform::Of(*_clickHandTemplate).Size().y : 0;
    // Estimates how far down the hand reaches. Position -20, a panel at 100 and a hand 150 high at
    // scale 1 give -70, so the hand is turned; with the panel at 300 the result is 130 and it
    // stays upright.
    const float lowest =
        position.y + _maskedPanel->PositionInParent().y - handHeight * _clickTutoAnchor->LocalScale().y;
    RectTransform::Of(*hand).SetPositionInParent(position);
    hand->SetLocalScale(Vec3(1));
    hand->SetLocalRotation(Euler({0, 0, lowest > 0 ? 0 : kRaisedHandAngle}));
}

void TutorialMask::DeleteAllHands() {
    for (Node* hand : _clickTutoGO) {
        if (hand) hand->Destroy();
    }
    _clickTutoGO.clear();
    _clickTutoAnchor->SetActive(false);
}

Node* TutorialMask::GetClickHand(size_t index) const {
    // The empty test comes first, as size() - 1 would wrap around at zero.
    return _clickTutoGO.empty() ? nullptr : _clickTutoGO[std::min(index, _clickTutoGO.size() - 1)].Get();
}

void TutorialMask::EnableSwipeTuto(bool on, Vec2 /*direction*/) {
    _swipeTutoAnchor->SetActive(on);
    // The old swipe goes first, so switching on twice leaves one.
    if (_swipeTutoGO) _swipeTutoGO->Destroy();
    _swipeTutoGO = on ? &VelmoraUtils::InstantiateTemplate(kSwipeTemplate, *_swipeTutoAnchor) : nullptr;
}
