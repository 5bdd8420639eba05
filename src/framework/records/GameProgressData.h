/*
 * Holds the player's progress as members whose initializers are the state of a new save. `Fields`
 * pairs the members with their stored keys and takes `self` as `auto&`, so one list can serve
 * const and mutable objects. `AfterRead` then restores the ownership of the starting character,
 * which stored data may lack.
 */
#pragma once

#include <set>
#include <vector>

#include "engine/time/DateTime.h"
#include "framework/SecureValue.h"
#include "framework/records/SpotOfferTypes.h"

/// When a kind of spot offer was last on the score card.
struct LastSpotOfferDisplay {
    SpotOfferTypes OfferType = SpotOfferTypes::RemoveAds;
    DateTime Date;
    int PlayIndex = 0;

    // The stored keys are separate from the member names, so a member can be renamed while its key
    // has to stay.
    static void Fields(auto& self, auto& field) {
        field("type", self.OfferType);
        field("date", self.Date);
        field("idx", self.PlayIndex);
    }
};

/// The game's own part of the save.
struct GameProgressData {
    /// The character that every player owns from the start.
    static constexpr const char* kHeroId = "Pimlo";

    bool DisplayFPS = false;
    bool WasTutorialPlayed = false;
    // Holds one record per offer type as long as records are added through `SetLastOfferDisplay`.
    std::vector<LastSpotOfferDisplay> LastSpotOfferDisplays;
    bool TutoGachaDisplayed = false;
    bool DisabledAds = false;
    bool DidAutoReward = false;
    // The one-argument `SetLastOfferDisplay` stamps its record with this value as it stands at the
    // call.
    int PlayIndex = 0;
    /// -1 before the first gift.
    int LastPeriodicGiftIndex = -1;
    DateTime LastPeriodicGift;
    int LastVideoGiftPlayIndex = 0;
    std::set<std::string> OwnedCharacters{kHeroId};
    std::string SelectedCharacter = kHeroId;
    int64_t CompletedGames = 0;
    int64_t StartedGames = 0;
    std::vector<int> UnlockedBGs;
    std::optional<std::string> MissionId;
    std::string MissionContext;
    // Starts as null rather than 0, which keeps an unset objective apart from a real zero.
    SecureValue<int64_t> MissionObjective = SecureValue<int64_t>::Null();
    SecureValue<int64_t> MissionCounter = SecureValue<int64_t>::Null();
    DateTime MissionStart;

    /// Records a display now, at the current play index.
    void SetLastOfferDisplay(SpotOfferTypes offerType);
    void SetLastOfferDisplay(SpotOfferTypes offerType, DateTime date, int playIdx);
    /// 0 for an offer never shown.
    int GetLastOfferDisplayPlayIdx(SpotOfferTypes offerType) const;
    // `DateTime::MinValue()` for an offer never shown.
    DateTime GetLastOfferDisplayDate(SpotOfferTypes offerType) const;
    void AddBG(int bgID);

    static void Fields(auto& self, auto& field) {
        field("displayFPS", self.DisplayFPS);
        field("wasTutorialPlayed", self.WasTutorialPlayed);
        field("lastSpotOfferDisplays", self.LastSpotOfferDisplays);
        field("tutoGachaDisplayed", self.TutoGachaDisplayed);
        field("disabledAds", self.DisabledAds);
        field("didAutoReward", self.DidAutoReward);
        field("playIndex", self.PlayIndex);
        field("lastPeriodicGiftIndex", self.LastPeriodicGiftIndex);
        field("lastPeriodicGift", self.LastPeriodicGift);
        field("lastVideoGiftPlayIndex", self.LastVideoGiftPlayIndex);
        // This key and the next don't follow their member names, and existing saves depend on the
        // spelling.
        field("ownedPimlos", self.OwnedCharacters);
        field("selectedPimlo", self.SelectedCharacter);
        field("completedGames", self.CompletedGames);
        field("startedGames", self.StartedGames);
        field("unlockedBGs", self.UnlockedBGs);
        field("missionId", self.MissionId);
        field("missionContext", self.MissionContext);
        field("missionObjective", self.MissionObjective);
        field("missionCounter", self.MissionCounter);
        field("missionStart", self.MissionStart);
    }

    // Reading can replace the default set with one that lacks the starting character. The insert
    // changes nothing when it is already there.
    void AfterRead() { OwnedCharacters.insert(kHeroId); }
};
