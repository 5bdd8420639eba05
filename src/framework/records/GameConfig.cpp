#include "framework/records/GameConfig.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"

namespace {

/// A piece that is no number is left empty, so that it keeps its place in the list.
std::vector<std::optional<int>> ParseDelays(std::string_view list) {
    std::vector<std::optional<int>> delays;
    for (const std::string& piece : Strings::SplitAtAny(list, " ,;\r\n", Strings::Empty::Drop)) {
        delays.push_back(Strings::Parse<int>(piece));
    }
    return delays;
}

template <class T>
const T& AtOrLast(const std::vector<T>& list, int idx) {
    return list[std::clamp(idx, 0, static_cast<int>(list.size()) - 1)];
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
    const std::vector<std::optional<int>> defaults = ParseDelays(kDefaultGiftDelays);
    const std::vector<std::optional<int>> delays = ParseDelays(PeriodicGiftDelaysMins);
    if (delays.empty()) return *AtOrLast(defaults, idx);
    // A bad piece falls back to the default of its own place; the pieces around it keep their values.
    const int place = std::clamp(idx, 0, static_cast<int>(delays.size()) - 1);
    return delays[place].value_or(*AtOrLast(defaults, place));
}
