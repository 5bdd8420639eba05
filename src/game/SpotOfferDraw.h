#pragma once

#include <string_view>
#include <vector>

#include "framework/records/GameProgressData.h"

/// Collects the offers of one score card: first those that are due, then a weighted draw among the candidates.
/// It records each display in the progress.
class SpotOfferDraw {
public:
    explicit SpotOfferDraw(GameProgressData& progress) : _progress(progress) {}

    /// It has not been shown for `plays` plays.
    bool IsOverdue(SpotOfferTypes type, int plays) const;
    bool Holds(SpotOfferTypes type) const;

    /// False when the card is full.
    bool AddFirst(SpotOfferTypes type, std::string_view logLine);
    void AddCandidate(SpotOfferTypes type, float weight) { _candidates.push_back({type, weight}); }

    std::vector<SpotOfferTypes> Finish();

private:
    struct Candidate {
        SpotOfferTypes Type;
        float Weight;
    };

    void Add(SpotOfferTypes type);
    SpotOfferTypes TakeCandidate();

    GameProgressData& _progress;
    std::vector<SpotOfferTypes> _chosen;
    std::vector<Candidate> _candidates;
};
