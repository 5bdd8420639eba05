#include "framework/records/GameConfig.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"

namespace {

/// Empty if any piece is no number.
std::vector<int> ParseDelays(std::string_view list) {
    std::vector<int> delays;
    for (const std::string& piece : Strings::SplitAtAny(list, " ,;\r\n", Strings::Empty::Drop)) {
        const std::optional<int> minutes = Strings::Parse<int>(piece);
        if (!minutes) return {};
        delays.push_back(*minutes);
    }
    return delays;
}

}  // namespace

int GameConfig::PeriodicRewardValue() const {
    const int end = std::min(MaxPeriodicRewardValue, std::numeric_limits<int>::max() - 1) + 1;
    const int64_t draw = Random::Gameplay().Range(MinRatingForReview, end);
    const int64_t step = StepPeriodicRewardValue;
    const int64_t nextMultiple = step == 0 ? 0 : (draw / step + 1) * step;
    const int64_t raised = std::max<int64_t>(nextMultiple, MinPeriodicRewardValue);
    return static_cast<int>(std::min<int64_t>(raised, MaxPeriodicRewardValue));
}

int GameConfig::GetPeriodicGiftDelaysMin(int idx) const {
    std::vector<int> delays = ParseDelays(PeriodicGiftDelaysMins);
    if (delays.empty()) delays = ParseDelays(kDefaultGiftDelays);
    return delays[std::clamp(idx, 0, static_cast<int>(delays.size()) - 1)];
}
