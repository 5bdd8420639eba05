#pragma once

#include <functional>

#include "drive/autoplay/Shuttle.h"
#include "drive/autoplay/TapSearch.h"
#include "game/run/GamePlayScript.h"

class BoxCollider;

/// A player's idea of how the run goes on from now to the next turn. It only reads the game.
class RunForecast {
public:
    struct State {
        Vec3 Position;
        float VerticalSpeed;
        float FloorDistance;
        const LevelBlock* Block;
        bool OnGround, WasOut, CanDoubleJump, OnSlowGround;
        int Frame = 0;
        int SlowFrames = 0;
    };

    /// `stepOf` gives a saw's or a platform's motion in the last frame.
    RunForecast(const GamePlayScript& run, const std::function<Vec3(const Node&)>& stepOf);

    /// More frames than this on slow ground count as caught by the boulder.
    int SlowFramesAllowed = 0;
    /// How far past the middle of the corner the turn may come.
    float OvershootAllowed = kBlockLength;

    State Present() const;
    Outcome Step(State& state, bool tap) const;
    bool TapActs(const State& state) const { return state.OnGround || state.CanDoubleJump || CanTurn(state); }
    static uint64_t Key(const State& state);

private:
    struct Ground {
        const LevelBlock* Block;
        const BoxCollider* Collider;
        /// Where its object stands now.
        Vec3 Position;
        std::optional<Shuttle> Platform;

        Vec3 At(int frame) const { return Platform ? Platform->At(frame) : Position; }
    };

    void AddGround(const LevelSegment& segment, int idx, const std::function<Vec3(const Node&)>& stepOf);
    void AddSaws(const std::function<Vec3(const Node&)>& stepOf);
    bool CanTurn(const State& state) const;
    void FollowGround(State& state) const;
    bool MeetsHazard(const State& state) const;

    const GamePlayScript& _run;
    float _frameSeconds;
    /// The segment that the hero runs along, and the one to turn onto.
    const LevelSegment* _lane;
    const LevelSegment* _next;
    std::vector<Ground> _ground;
    std::vector<Shuttle> _saws;
};
