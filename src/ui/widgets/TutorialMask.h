/*
 * Lets a caller point the player at one rectangle. The shorter show calls differ just in the flags
 * they pass to ShowTutoMask, and HideMask ends what any of them began. The public handles must be
 * set before the first call, because the methods use them directly. A show that is given a delay
 * keeps its request in the private fields until the reveal.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/localization/LocalizedTextField.h"

/// Darkens the screen around one rectangle, with a hint and a hand or a swipe that points at it.
class TutorialMask final : public Component {
public:
    // Inside fills _hintText; the others fill _floatingHintText and choose its height, Relative
    // taking that of the masked panel.
    enum class HintTextPosition { Inside, Top, Bottom, Middle, Relative };

    struct Hint {
        std::string Key;
        HintTextPosition Position = HintTextPosition::Inside;
        // Added to the height of a floating hint; Inside ignores it.
        float Offset = 0;
    };
    struct Fade {
        /// In real time.
        float Delay = 0;
        float Duration = 0;
        // The opacity of the black panels once the fade-in has ended.
        float Alpha = 0;
    };

    Handle<RectTransform> _topPanel, _bottomPanel, _leftPanel, _rightPanel, _maskedPanel;
    Handle<Node> _clickTutoAnchor;
    Handle<Node> _swipeTutoAnchor;
    Handle<LocalizedTextField> _hintText;
    Handle<LocalizedTextField> _floatingHintText;

    // True from ShowTutoMask on, even during its delay, and false as soon as HideMask is called,
    // though the panels are still fading.
    bool MaskEnabled() const { return _maskEnabled; }
    // Follows the panels instead: false while a show waits out its delay, true until a fade-out
    // has ended.
    bool IsActive() const { return _maskedPanel->Owner().IsActiveSelf(); }
    static Vec2 CanvasSize() { return {0, 0}; }
    Color PanelsColor();
    void SetPanelsColor(const Color& colour);

    TutorialMask& ShowTutoMask(RectTransform& target, bool showHand, bool showSwipe, const Hint& hint, const Fade& fade,
                               Vec2 handPosition = {});
    TutorialMask& ShowTutoMaskWithClick(RectTransform& target, const Hint& hint, Vec2 handPosition, const Fade& fade) {
        return ShowTutoMask(target, true, false, hint, fade, handPosition);
    }
    TutorialMask& ShowTutoMaskWithSwipe(RectTransform& target, const Hint& hint, const Fade& fade) {
        return ShowTutoMask(target, false, true, hint, fade);
    }
    TutorialMask& ShowSimpleTutorialMask(RectTransform& target, const Hint& hint, const Fade& fade) {
        return ShowTutoMask(target, false, false, hint, fade);
    }
    void HideMask(float fadeDuration, float delay);

    // A zero scale means 1, and no parent means the hands' anchor.
    Node& AddHand(Vec2 position, Vec3 scale = Vec3(0), Node* parent = nullptr);
    Node& AddTutoWidget(std::string_view resourcePath, Vec2 position, Vec3 scale = Vec3(0), Node* parent = nullptr);
    /// Without a hand, moves the anchor.
    void MoveHand(Vec2 position, Node* hand);
    void DeleteAllHands();
    /// The last one for an index past the end; null when there is none.
    Node* GetClickHand(size_t index) const;
    void EnableSwipeTuto(bool on, Vec2 direction = {});

    void EnableHintText(bool on);
    void SetHintText(const Hint& hint);
    void UpdateSidePanels();
    void SetPanelsActive(bool on);

private:
    void OnStart() override;

    void LoadComponents();
    std::array<Image*, 5> PanelImages();
    void FitMaskedPanelTo(RectTransform& target);
    float FloatingHintHeight(const Hint& hint) const;
    void Reveal(const Fade& fade);
    void FadePanels(const Color& from, const Color& to, float seconds, float delay, bool fadeOut);

    Handle<Image> _topPanelImg, _bottomPanelImg, _leftPanelImg, _rightPanelImg, _maskedPanelImg;
    std::vector<Handle<Node>> _clickTutoGO;
    Handle<Node> _clickHandTemplate;
    Handle<Node> _swipeTutoGO;
    bool _maskEnabled = false;
    // Kept for Reveal, which may run after the delay.
    bool _showClick = false;
    bool _showSwipe = false;
    Vec2 _clickRelativePos{};
};
