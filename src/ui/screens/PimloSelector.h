#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Handlers.h"
#include "framework/CallbackInvoker.h"

class AudioSource;
class BitmapDigitDisplay;
class Button;
class Camera;
class PimloShopElement;
class SharePhotoScript;
class Text;
struct Offer;

/// The carousel of characters. It sits on the rectangle that the player drags; its motion has a source file of its own.
class PimloSelector final : public Component, public PointerHandler {
public:
    static constexpr int kNoSelection = -666;
    /// The background must repeat itself after this distance.
    static constexpr float kBackgroundPeriod = 24.448f;

    Handle<Node> GameplayRoot;
    Handle<Node> CharacterSelectRoot;
    /// The slots' parent, whose local X is the carousel's position: slot i is centred at -i spaces.
    Handle<Node> CharactersRoot;
    Handle<Node> BGRoot;
    Handle<Camera> SelectorCamera;
    Handle<Node> GachaButton, PlayButton, InstaBuyButton;
    Handle<Text> InstaBuyPrice;
    Handle<Button> ShareButton;
    Handle<Node> LoadingObj;
    Handle<::SharePhotoScript> SharePhotoScript;
    Handle<Text> DisplayText;
    Handle<AudioSource> TickSound;
    float SpaceBetweenCharacters = 1;
    /// Gliding to `TargetCharIndex`.
    bool AnimMode = false;
    int SelectedcharIndex = kNoSelection;
    Handle<BitmapDigitDisplay> GachaPrice;
    int TargetCharIndex = 0;

    void OnPlayButtonClicked();
    /// Calls back once, however the purchase ends.
    void OnBuyclicked(CallbackInvoker::EventCallback callback);
    void OnPurchaseComplete(bool bought, const std::shared_ptr<Offer>& offer);
    void OnShareClicked();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Slots and buttons.
    int SlotCount() const { return static_cast<int>(_charactersObjects.size()); }
    /// -1 when it has no slot.
    int SlotOf(const std::string& id) const;
    /// Null when there is no slot.
    std::shared_ptr<Offer> CentredOffer() const;
    void AddMissingSlots();
    void Show();
    void RefreshLocks();
    void Select(int index);
    void UpdateButtons();
    void ShowPrice(const Offer& offer);

    // Motion.
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 /*position*/) override { _mouseDown = false; }
    void OnPointerExit(Vec2 /*position*/) override { _mouseDown = false; }
    float Position() const { return CharactersRoot->LocalPosition().x; }
    void SetPosition(float x);
    float PositionOfSlot(int index) const { return -SpaceBetweenCharacters * static_cast<float>(index); }
    float LastPosition() const { return PositionOfSlot(std::max(SlotCount() - 1, 0)); }
    int NearestSlot(float x) const;
    float WithinOverrun(float x) const;
    void TakeGrip(Vec2 pointer);
    void StartGlide(int target);
    void Glide();
    void FollowDrag();
    void Coast();
    void ApplyFriction(float factor);
    void ArrangeSlots();

    std::vector<Handle<PimloShopElement>> _charactersObjects;
    std::vector<std::shared_ptr<Offer>> _charactersOffers;
    bool _started = false;
    bool _mouseDown = false;
    float _xAtDown = 0;
    float _sliderXAtDown = 0;
    /// In units a frame.
    float _sliderSpeed = 0;
    CallbackInvoker::EventCallback _onCatPurchaseComplete;
};
