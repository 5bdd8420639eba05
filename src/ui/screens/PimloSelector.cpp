/*
 * Builds the carousel's slots, keeps the buttons in step with the centred character, and handles
 * playing and buying. _charactersObjects and _charactersOffers run in parallel, so slot i and
 * offer i must be added together, and SelectedcharIndex points into both. Show adds slots, starts
 * a glide to the saved character and refreshes the locks; Select moves the selection and
 * UpdateButtons follows it. A purchase changes the progress first, and the locks are then read
 * from it.
 */
#include "ui/screens/PimloSelector.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"
#include "ui/screens/CharacterUnlocks.h"
#include "ui/screens/PimloShopElement.h"
#include "ui/screens/SharePhotoScript.h"
#include "ui/widgets/BitmapDigitDisplay.h"

namespace {

constexpr Color kAmbientLight{0.4f, 0.4f, 0.6f, 1};

std::vector<std::shared_ptr<Offer>> CharacterOffers() {
    // A copy, so adding the gifts and dropping other offers leaves the config's list as it was.
    // Owning the first gift brings in all the gift characters.
    auto offers = LocalRegistryManager::Config().Offers;
    if (GameManager::IsCharacterOwned(GameManager::kGiftCharacters[0])) {
        for (const char* id : GameManager::kGiftCharacters) offers.push_back(Offer::CreateCharacterOffer(id));
    }
    std::erase_if(offers, [](const auto& offer) { return offer->Content != Offer::kCharacter; });
    return offers;
}

bool IsLocked(const Offer& offer) { return !GameManager::IsCharacterOwned(offer.Id.Value()); }

}  // namespace

void PimloSelector::OnStart() {
    _started = true;
    Show();
}

void PimloSelector::OnEnable() { Show(); }

void PimloSelector::OnDisable() {
    _mouseDown = false;
    CharacterSelectRoot->SetActive(false);
}

void PimloSelector::Show() {
    Stage::Instance().AmbientLight = kAmbientLight;
    GameplayRoot->SetActive(false);
    CharacterSelectRoot->SetActive(true);
    GachaPrice->SetValue(LocalRegistryManager::Config().GachaPrice);
    // An OnEnable that comes before OnStart stops here; OnStart then calls Show again to build the
    // slots.
    if (!_started) return;

    // At every showing, since the gift may have come after the first.
    AddMissingSlots();
    // SlotOf gives -1 for a character without a slot, and max turns that into the first slot.
    if (SlotCount() > 0) StartGlide(std::max(SlotOf(GameManager::Progress().SelectedCharacter), 0));
    RefreshLocks();
}

int PimloSelector::SlotOf(const std::string& id) const {
    const auto found = std::ranges::find_if(_charactersOffers, [&](const auto& offer) { return offer->Id == id; });
    return found == _charactersOffers.end() ? -1 : static_cast<int>(found - _charactersOffers.begin());
}

std::shared_ptr<Offer> PimloSelector::CentredOffer() const {
    // The range check also covers kNoSelection and an empty carousel, so callers need only test
    // for null.
    return SelectedcharIndex >= 0 && SelectedcharIndex < SlotCount() ? _charactersOffers[SelectedcharIndex] : nullptr;
}

void PimloSelector::AddMissingSlots() {
    const Handle<Node> slotTemplate = Templates::Find("CharacterShopElement");
    for (const std::shared_ptr<Offer>& offer : CharacterOffers()) {
        if (SlotOf(offer->Id.Value()) >= 0) continue;
        Node& node = CharactersRoot->AddCopy(*slotTemplate);
        auto& slot = node.Require<PimloShopElement>();
        // An offer whose slot can't be set up gets no entry in either list and is tried again at
        // the next showing.
        if (!slot.Init(offer->Id.Value(), IsLocked(*offer))) {
            node.Destroy();
            continue;
        }
        // SlotCount is still the new slot's index here. With a spacing of 2, slot 3 is put at x =
        // 6, and the root at -6 centres it.
        node.SetLocalPose({-PositionOfSlot(SlotCount()), 0, 0});
        _charactersObjects.emplace_back(slot);
        _charactersOffers.push_back(offer);
    }
}

void PimloSelector::RefreshLocks() {
    for (int i = 0; i < SlotCount(); ++i) _charactersObjects[i]->SetLocked(IsLocked(*_charactersOffers[i]));
    UpdateButtons();
}

void PimloSelector::Select(int index) {
    if (index == SelectedcharIndex) return;
    if (CentredOffer()) _charactersObjects[SelectedcharIndex]->SetSelected(false);
    SelectedcharIndex = index;
    _charactersObjects[index]->SetSelected(true);
    UpdateButtons();
    TickSound->Stop();
    TickSound->Play();
}

void PimloSelector::UpdateButtons() {
    const std::shared_ptr<Offer> offer = CentredOffer();
    const bool locked = offer && _charactersObjects[SelectedcharIndex]->Locked();
    // A locked character that isn't an in-app offer shows neither the play nor the buy button,
    // which leaves the gacha.
    const bool forSale = locked && offer->IsAnInApp();
    ShareButton->Owner().SetActive(false);
    GachaButton->SetActive(true);
    PlayButton->SetActive(offer && !locked);
    InstaBuyButton->SetActive(forSale);
    if (forSale) ShowPrice(*offer);
    if (offer) DisplayText->Value = locked ? "???" : Localize(offer->Id.Value());
}

void PimloSelector::ShowPrice(const Offer& offer) {
    InstaBuyPrice->Value = Strings::ReplaceAll(Strings::ReplaceAll(offer.FormattedPrice(), " ", ""), "\u00A0", "");
    Node& label = InstaBuyPrice->Owner();
    // Measured after the new text is set. A box 120 wide and a price 160 wide give 0.75, so the
    // label shrinks; a fit of 1 or more changes nothing.
    const float fit = InstaBuyPrice->Transform().Size().x / InstaBuyPrice->PreferredWidth();
    if (label.LocalScale() == Vec3(1) && fit < 1) label.SetLocalScale(Vec3(fit));
}

void PimloSelector::OnPlayButtonClicked() {
    GameProgressData& progress = GameManager::Progress();
    // With no centred slot, the character already saved is played.
    if (const auto offer = CentredOffer()) progress.SelectedCharacter = offer->Id.Value();
    GameManager::Save();
    Debug::Log("Back to game from Cat Select call");
    AnalyticsManager::Instance().TrackDesign("CharacterSelected", {}, {{"CharacterID", progress.SelectedCharacter}});
    GameManager::Instance().StartaNewGame();
}

void PimloSelector::OnBuyclicked(CallbackInvoker::EventCallback callback) {
    _onCatPurchaseComplete = std::move(callback);
    InAppManager::Instance().PurchaseInApp(CentredOffer(), [this](bool bought, const std::shared_ptr<Offer>& offer) {
        OnPurchaseComplete(bought, offer);
    });
}

void PimloSelector::OnPurchaseComplete(bool bought, const std::shared_ptr<Offer>& offer) {
    // Works on the offer that was bought, not on the centred one, as the selection may have moved
    // meanwhile.
    if (bought) {
        TrackCharacterUnlocked();
        GameManager::Progress().OwnedCharacters.insert(offer->Id.Value());
        GameManager::GetCurrentSave().PlayerValue += offer->DollarValue;
        GameManager::ReportOwnedCharacters();
        VelmoraSaveManager::Instance().SaveToDisk();
        RefreshLocks();
    }
    // Runs after a failed purchase too, since the menu's back key stays off until this call.
    CallOnce(_onCatPurchaseComplete, std::any());
}

void PimloSelector::OnShareClicked() {
    if (const auto offer = CentredOffer()) SharePhotoScript->ShareCharacter(offer->Id.Value());
}
