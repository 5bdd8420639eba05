/*
 * Dresses one bar of the score card for the offer it is given. SetSpotOffer() first resets what an
 * earlier offer changed, then lets a method for that offer choose between a caption, a tick for
 * something already done, and a disabled state. The sprites and the gacha's price follow. A click
 * only raises OnOfferClicked, and the subscriber decides what happens.
 */
#include "ui/screens/SpotOfferBar.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/store/OfferManager.h"
#include "ui/screens/ScoreCardScript.h"
#include "ui/widgets/BitmapDigitDisplay.h"
#include "ui/widgets/ButtonBehaviour.h"

namespace {

constexpr int kCaptionSize = 55;
constexpr int kGachaCaptionSize = 50;
constexpr int kSmallestCaptionSize = 40;
constexpr int kCaptionSizeStep = 5;
constexpr float kCaptionHeight = 121;
constexpr const char* kNoBreakSpace = "\u00a0";

}  // namespace

void SpotOfferBar::SetSpotOffer(SpotOfferTypes offer, bool firstInit) {
    TutoHand->SetActive(false);
    // Must run before ShowCaption(), whose branches change only what differs from this reset
    // state.
    ResetOfferBar();
    CharacterDisplayHolder->SetActive(false);
    // The bars are cut from one long strip, each at a place of its own.
    if (std::exchange(_currentOffer, offer) != offer) {
        // A draw of 7 puts the strip at x = 70; the height is fixed.
        BarBGTransform->SetAnchoredPosition({10 * Random::Effects().Range(-20, 20), 17});
    }
    ShowCaption(offer, firstInit);

    const bool isGacha = offer == SpotOfferTypes::Gacha;
    BarText->Alignment = isGacha ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    // The offer's enum value is the index into both sprite lists, so their order must follow the
    // enum.
    BarButton->PressedSprite = ButtonsDownSprites.at(static_cast<size_t>(offer));
    ButtonImage->Sprite = ButtonsUpSprites.at(static_cast<size_t>(offer));
    if (isGacha) {
        CoinPrice->Owner().SetActive(true);
        CoinPrice->SetValue(LocalRegistryManager::Config().GachaPrice);
    }
}

void SpotOfferBar::ShowCaption(SpotOfferTypes offer, bool firstInit) {
    using enum SpotOfferTypes;
    const GameManager& game = GameManager::Instance();
    switch (offer) {
        case RemoveAds: return ShowRemoveAds();
        case BuyCharacter: return ShowCharacter(firstInit);
        case PeriodicGift: return ShowPeriodicGift();
        case VideoGift: return ShowUnlessDone(game.ConsumedVideoGift, "VideoGift");
        // The smaller size lasts until the next ResetOfferBar().
        case Gacha: BarText->FontSize = kGachaCaptionSize; return ShowUnlessDone(false, "Gacha");
        case Share: return ShowUnlessDone(false, "Share");
        case Rate: return ShowUnlessDone(!VelmoraPlatform::Instance().RatingRequired(), "Rate");
        case Challenge: return ShowMission();
        case Quorvo: return ShowUnlessDone(game.ConsumedQvoGift, "Quorvo");
    }
}

void SpotOfferBar::ShowUnlessDone(bool done, const char* captionKey) {
    // The tick hides the caption, so the text is left as it was.
    if (done) return TickOfferBar();
    BarText->Value = Localize(captionKey);
}

void SpotOfferBar::ShowRemoveAds() {
    if (GameManager::AreAdsDisabled()) return TickOfferBar();
    const auto offer = OfferManager::Instance().GetOfferById(Offer::kRemoveAds);
    // Without a store offer there is no price to show, so the bar keeps its caption but can't be
    // pressed.
    if (!offer) return SetDisabled(Localize("spotoffer_label_noads"));
    const std::string price =
        Strings::ReplaceAll(Strings::ReplaceAll(offer->FormattedPrice(), " ", ""), kNoBreakSpace, "");
    BarText->Value = Localize("spotoffer_label_noads") + "\n" + price;
}

void SpotOfferBar::ShowCharacter(bool firstInit) {
    GameManager& game = GameManager::Instance();
    const Offer& character = *game.InstaBuyCharacterSpot;
    CharacterDisplayHolder->SetActive(true);
    if (GameManager::IsCharacterOwned(character.Id)) return TickOfferBar();
    // Later refreshes keep the model that the first one placed on the bar.
    if (firstInit) game.ScoreCard->SetupDisplayCharacter();
    BarText->Value = Format(Localize("spotoffer_instabuy"),
                            Localize(character.Id.Value()) + "\n" + character.CurrencyCost.ToString());
}

void SpotOfferBar::ShowPeriodicGift() {
    // Until the gift is ready, the bar shows the wait and can't be pressed.
    if (GameManager::IsPeriodicGiftReady()) return ShowUnlessDone(false, "PeriodicGift");
    const std::string wait = LocalizationManager::Instance().LocalizeTime(GameManager::NextPeriodicGift(), true, false);
    SetDisabled(Localize("spotoffer_label_next") + " " + wait);
}

void SpotOfferBar::ShowMission() {
    BarText->Value = GameManager::MissionCaption();
    // Measures again after each step, from 55 through 50 and 45 down to 40. At 40 it stops even if
    // the caption is still too tall.
    while (BarText->PreferredHeight() > kCaptionHeight && BarText->FontSize > kSmallestCaptionSize) {
        BarText->FontSize -= kCaptionSizeStep;
    }

    const int64_t counter = GameManager::Progress().MissionCounter;
    const int64_t objective = GameManager::Progress().MissionObjective;
    MissionObjectiveDisplay->Owner().SetActive(true);
    // A counter past its objective is capped: 12 of 10 reads "10/10".
    MissionObjectiveDisplay->SetTextValue(Format("{0}/{1}", std::min(counter, objective), objective));

    // Rounds up, so a last part of a minute still counts as 1. With 89.2 minutes left, 90 gives
    // "x01:30".
    const auto minutes = static_cast<int64_t>(std::ceil((GameManager::MissionEnd() - DateTime::Now()).TotalMinutes()));
    MissionTimerHolder->SetActive(true);
    MissionTimeDisplay->SetTextValue(Format("x{0:00}:{1:00}", minutes / 60, minutes % 60));
    // A finished mission leaves the button as the reset set it, so it can be pressed.
    if (counter < objective) BarButtonBehavior->SetInteractable(false);
}

void SpotOfferBar::OfferButtonClicked() {
    TutoHand->SetActive(false);
    // Must come before the event. A handler may call SetSpotOffer(), which enables the button
    // again, and a later switch-off would undo that.
    BarButtonBehavior->SetInteractable(false);
    OnOfferClicked.Raise(*this);
}

void SpotOfferBar::ResetOfferBar() {
    MissionObjectiveDisplay->Owner().SetActive(false);
    MissionTimerHolder->SetActive(false);
    BarButtonBehavior->SetInteractable(true);
    CoinPrice->Owner().SetActive(false);
    TickedImg->SetActive(false);
    BarText->Owner().SetActive(true);
    BarText->FontSize = kCaptionSize;
}

void SpotOfferBar::TickOfferBar() {
    CoinPrice->Owner().SetActive(false);
    BarButtonBehavior->SetInteractable(false);
    TickedImg->SetActive(true);
    BarText->Owner().SetActive(false);
}

void SpotOfferBar::SetDisabled(const std::string& message) {
    // Unlike a ticked bar, a disabled one keeps its text visible. An empty message leaves the
    // current caption.
    BarButtonBehavior->SetInteractable(false);
    if (!message.empty()) BarText->Value = message;
}

void SpotOfferBar::EnableTutoHand() {
    TutoHand->SetActive(true);
    TutoHand->Require<Animator>().Speed = 1.2f;
}

void SpotOfferBar::AnimiateAppearance() {
    // Set before the items are shown, so that they don't flash at their old place. They rise 100
    // units in 0.3 seconds, and OutBack carries them slightly past 0 before they settle.
    ItemsHolder->SetLocalPosition({ItemsHolder->LocalPosition().x, -100, 0});
    ItemsHolder->SetActive(true);
    Tweens::MoveY(*ItemsHolder, 0, 0.3f).SetEase(Ease::OutBack);
}
