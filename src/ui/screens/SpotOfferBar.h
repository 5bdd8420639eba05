/*
 * Declares the score card's offer bar: handles to the parts it draws with, setters that take an
 * offer type, and an event for a tap. The private methods split the work by kind of offer.
 * Visibility goes through `ItemsHolder`, so hiding the bar leaves its own node alone.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "framework/records/SpotOfferTypes.h"

// Names alone are enough for the handles and references below; code that reaches through such a
// handle needs the full header.
class BitmapDigitDisplay;
class Button;
class ButtonBehaviour;
class Image;
class RectTransform;
class Text;
struct Offer;

// Ties one offer type to the node and the two texts that belong to it.
struct SpotOfferGO {
    SpotOfferTypes OfferType = SpotOfferTypes::RemoveAds;
    Handle<Node> OfferGO;
    Handle<Text> LocalizedText;
    Handle<Text> PriceOrValue;
};

/// One offer on the score card.
class SpotOfferBar final : public Component {
public:
    /// All of its content, hidden until it slides in.
    Handle<Node> ItemsHolder;
    Handle<RectTransform> BarBGTransform;
    Handle<Text> BarText;
    Handle<Button> BarButton;
    Handle<ButtonBehaviour> BarButtonBehavior;
    Handle<Image> ButtonImage;
    /// By offer type.
    std::vector<SpritePtr> ButtonsUpSprites, ButtonsDownSprites;
    Handle<Node> TutoHand, TickedImg, CharacterDisplayHolder, MissionTimerHolder;
    Handle<BitmapDigitDisplay> MissionTimeDisplay, MissionObjectiveDisplay, CoinPrice;

    // Passes the bar itself, so one handler can serve several bars and tell them apart.
    Event<SpotOfferBar&> OnOfferClicked;

    void SetSpotOffer(SpotOfferTypes offer, bool firstInit);
    /// The bar stays disabled until it is set again.
    void OfferButtonClicked();

    void ResetOfferBar();
    void TickOfferBar();
    void SetDisabled(const std::string& message);
    void EnableTutoHand();
    void AnimiateAppearance();
    void SetHidden() { ItemsHolder->SetActive(false); }
    // Nothing in the offer is read: a call only switches the character holder on.
    void SetOffer(const Offer& /*offer*/) { CharacterDisplayHolder->SetActive(true); }

private:
    void ShowCaption(SpotOfferTypes offer, bool firstInit);
    void ShowUnlessDone(bool done, const char* captionKey);
    void ShowRemoveAds();
    void ShowCharacter(bool firstInit);
    void ShowPeriodicGift();
    void ShowMission();

    // Starts as a real offer type, so this value alone can't tell a bar that was never set from
    // one that shows `RemoveAds`.
    SpotOfferTypes _currentOffer = SpotOfferTypes::RemoveAds;
};
