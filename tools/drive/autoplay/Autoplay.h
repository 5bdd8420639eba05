#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"

class GamePlayScript;
class Node;

/// Plays the run as a good player would: it watches, plans, and taps.
class Autoplay {
public:
    /// Call it before each frame. It posts a tap when one is due.
    void Play();

private:
    /// The last two moves of a saw or a platform; the longer one is safe from a turn-about within the frame.
    struct Watched {
        Vec3 Position{0};
        Vec3 Step{0};
        float EarlierPace = 0;
    };

    bool WantsTap(const GamePlayScript& run);
    bool FollowsLesson(const GamePlayScript& run);
    void Watch(const GamePlayScript& run);
    std::optional<int> PlanNextTap(const GamePlayScript& run) const;

    std::unordered_map<const Node*, Watched> _watched;
    std::optional<int> _framesToTap;
    int _framesToRethink = 0;
    int _framesHeld = 0;
};
