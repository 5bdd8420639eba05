/*
 * Fills a score card's offers in two stages: callers add those that are due and register weighted
 * candidates, then Finish tops the list up to a random size. Each addition updates the progress at
 * once, so later IsOverdue calls see it.
 */
#include "game/SpotOfferDraw.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/Debug.h"

namespace {

constexpr int kBars = 3;

}  // namespace

bool SpotOfferDraw::IsOverdue(SpotOfferTypes type, int plays) const {
    // Widened so that the subtraction can't overflow. At play 12, an offer last shown at 5 is
    // overdue for 7 plays but not for 8.
    return int64_t{_progress.PlayIndex} - _progress.GetLastOfferDisplayPlayIdx(type) >= plays;
}

bool SpotOfferDraw::Holds(SpotOfferTypes type) const { return std::ranges::count(_chosen, type) > 0; }

bool SpotOfferDraw::AddFirst(SpotOfferTypes type, std::string_view logLine) {
    if (std::ssize(_chosen) >= kBars) return false;
    Debug::Log(logLine);
    Add(type);
    return true;
}

void SpotOfferDraw::Add(SpotOfferTypes type) {
    _progress.SetLastOfferDisplay(type);
    if (!Holds(type)) _chosen.push_back(type);
}

std::vector<SpotOfferTypes> SpotOfferDraw::Finish() {
    // A target, not a cap: three offers added first all stay, even if this draws 1.
    const int wanted = Random::Gameplay().Range(1, kBars + 1);
    while (std::ssize(_chosen) < wanted && !_candidates.empty()) {
        const SpotOfferTypes type = TakeCandidate();
        Debug::Log(Format("Bucket List offer: {0}", NameOf(type)));
        Add(type);
    }

    using enum SpotOfferTypes;
    // The two gifts never share a card, so the result can be one short of the target.
    if (Holds(VideoGift) && Holds(PeriodicGift)) {
        std::erase(_chosen, Random::Gameplay().Value() > 0.5f ? PeriodicGift : VideoGift);
    }
    return _chosen;
}

// Needs a candidate, which Finish checks. With weights 2, 3 and 5, a draw of 4 passes the first,
// leaving 2, and stops at the second.
SpotOfferTypes SpotOfferDraw::TakeCandidate() {
    float total = 0;
    for (const Candidate& candidate : _candidates) total += candidate.Weight;
    float rest = Random::Gameplay().Range(0.f, total);
    // The last one takes whatever rounding leaves over.
    auto picked = _candidates.begin();
    while (picked + 1 != _candidates.end() && rest > picked->Weight) {
        rest -= picked->Weight;
        ++picked;
    }
    const SpotOfferTypes type = picked->Type;
    _candidates.erase(picked);
    return type;
}
