#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

enum class Outcome { Running, Through, Lost };

/// A stretch of frames, counted from now, in any of which a tap leads on. Empty when no tap is needed.
struct TapWindow {
    int First = 0;
    int Frames = 0;
};

/// Looks for a way through on which every tap has a window of a given width: whichever of its frames the player hits,
/// the next tap has such a window again.
///
/// `World` has a copyable `State`, and `Outcome Step(State&, bool tap)`, `bool TapActs(const State&)` and
/// `uint64_t Key(const State&)`, which is the same for states that are as good as equal.
template <class World>
class TapSearch {
public:
    using State = typename World::State;

    TapSearch(World& world, int width) : _world(world), _width(width) {}

    /// The latest window for the first tap, grown toward the present up to `longest` frames.
    std::optional<TapWindow> Find(State state, int longest = 0) {
        std::vector<State> untapped;
        Outcome outcome = Outcome::Running;
        for (; outcome == Outcome::Running; outcome = _world.Step(state, false)) untapped.push_back(state);
        if (outcome == Outcome::Through) return TapWindow{};

        // A window's early end is tried first: a frame that fails rules out all the later ones of that window.
        for (int end = static_cast<int>(untapped.size()); end >= _width;) {
            int frame = end - _width;
            while (frame < end && TapLeadsOn(untapped[frame])) ++frame;
            if (frame < end) {
                end = frame;
                continue;
            }
            int first = end - _width;
            while (first > 0 && end - first < longest && TapLeadsOn(untapped[first - 1])) --first;
            return TapWindow{first, end - first};
        }
        return std::nullopt;
    }

private:
    bool TapLeadsOn(State state) {
        if (!_world.TapActs(state)) return false;
        const uint64_t key = _world.Key(state);
        if (const auto known = _leadsOn.find(key); known != _leadsOn.end()) return known->second;
        const Outcome outcome = _world.Step(state, true);
        const bool leadsOn = outcome == Outcome::Running ? Find(state).has_value() : outcome == Outcome::Through;
        return _leadsOn[key] = leadsOn;
    }

    World& _world;
    int _width;
    std::unordered_map<uint64_t, bool> _leadsOn;
};

/// A key for `TapSearch` that tells positions apart to a twentieth of a unit.
inline uint64_t CoarseKey(Vec3 position, float verticalSpeed, std::initializer_list<int> exact) {
    uint64_t key = 0;
    const auto mix = [&](int64_t part) { key = (key ^ key >> 29 ^ static_cast<uint64_t>(part)) * 0x9e3779b97f4a7c15; };
    for (const float part : {position.x, position.y, position.z, verticalSpeed}) mix(static_cast<int64_t>(part * 20));
    for (const int part : exact) mix(part);
    return key;
}
