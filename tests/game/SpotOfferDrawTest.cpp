/*
 * Repeats a random draw of offers and compares the set of cards it ends with to a full list of
 * those allowed. Due offers go in first, weighted candidates follow, and Finish returns the card.
 * A fresh progress record for each draw keeps one draw from swaying the next, and shows which
 * offers were marked as displayed.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/SpotOfferDraw.h"
#include "support/EngineTest.h"

namespace {

using enum SpotOfferTypes;
using Card = std::vector<SpotOfferTypes>;
using SpotOfferDrawTest = EngineTest;

struct DrawCase {
    const char* name;
    Card priorities;
    std::vector<std::pair<SpotOfferTypes, float>> candidates;
    /// Every card that the draw can end with, whatever its target size.
    std::set<Card> cards;
};

TEST_F(SpotOfferDrawTest, TheDrawFillsUpToItsTargetWithoutDuplicatesAndKeepsOneGiftOnly) {
    // With both gifts due, the one removed leaves a place that is not filled again, so those cards
    // hold one or two offers and not three.
    const DrawCase cases[] = {
        {"three due leave no room",
         {Challenge, PeriodicGift, Gacha},
         {{RemoveAds, 1}, {BuyCharacter, 1}},
         {{Challenge, PeriodicGift, Gacha}}},
        {"two due take at most one more",
         {Challenge, Gacha},
         {{RemoveAds, 1}},
         {{Challenge, Gacha}, {Challenge, Gacha, RemoveAds}}},
        {"of both gifts one goes, after the draw",
         {PeriodicGift, VideoGift},
         {{Gacha, 1}},
         {{PeriodicGift}, {VideoGift}, {PeriodicGift, Gacha}, {VideoGift, Gacha}}},
        {"a candidate already due adds nothing", {Gacha}, {{Gacha, 1}}, {{Gacha}}},
        {"a weightless candidate is drawn last", {}, {{Gacha, 0}, {Challenge, 1}}, {{Challenge}, {Challenge, Gacha}}},
    };
    constexpr int kPlay = 7;
    for (const DrawCase& test : cases) {
        std::set<Card> seen;
        // Many draws are needed because the comparison below is exact: a card that never came up
        // fails it just as a forbidden one does.
        for (int draw = 0; draw < 200; ++draw) {
            GameProgressData progress;
            progress.PlayIndex = kPlay;
            SpotOfferDraw offers(progress);
            for (const SpotOfferTypes type : test.priorities) ASSERT_TRUE(offers.AddFirst(type, "due"));
            if (test.priorities.size() == 3) {
                // Three due offers fill the card, so a fourth is turned away.
                EXPECT_FALSE(offers.AddFirst(Rate, "due"));
            }
            for (const auto& [type, weight] : test.candidates) offers.AddCandidate(type, weight);
            const Card card = offers.Finish();
            for (const SpotOfferTypes type : card) EXPECT_EQ(progress.GetLastOfferDisplayPlayIdx(type), kPlay);
            seen.insert(card);
        }
        EXPECT_EQ(seen, test.cards) << test.name;
    }
}

}  // namespace
