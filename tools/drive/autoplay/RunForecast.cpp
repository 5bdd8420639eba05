/*
 * Plays the run ahead, frame by frame, on copies of the hero's state. The constructor lists the
 * ground, platforms and saws of his lane and the first block after the corner; Present gives the
 * starting state, and Step moves a state on by one frame until it is Lost or Through. Step keeps
 * what changes in the State, so many futures can share one forecast. The forecast holds pointers
 * into the run, so it must not outlive a change to the segments.
 */
#include "drive/autoplay/RunForecast.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/RunRules.h"

namespace {

constexpr int kHorizonFrames = 600;
/// No collider reaches further from its block's centre.
constexpr float kBlockReach = 5.5f;
constexpr float kFallenDistance = 100;
/// Hazards count as this much larger, since their motion is only estimated.
constexpr float kCaution = 1.05f;

}  // namespace

RunForecast::RunForecast(const GamePlayScript& run, const std::function<Vec3(const Node&)>& stepOf)
    : _run(run), _frameSeconds(Time::Delta()) {
    // The index may already name the next segment while he still heads along the last one; the
    // lane is the one whose direction he runs in.
    int index = run.HeroSegmentIndex();
    if (run.LevelSegments.at(index)->GoingRight != run.Hero()._playerGoingRight) --index;
    _lane = run.LevelSegments.at(index).get();
    _next = run.LevelSegments.at(index + 1).get();

    for (int idx = 0; idx < _lane->Length(); ++idx) AddGround(*_lane, idx, stepOf);
    // Only the corner block of the next segment matters, since the forecast ends at the turn.
    AddGround(*_next, 0, stepOf);
    AddSaws(stepOf);
}

void RunForecast::AddGround(const LevelSegment& segment, int idx, const std::function<Vec3(const Node&)>& stepOf) {
    const LevelBlock& block = segment.Blocks[idx];
    const Node* object = block.AssociatedBlock;
    if (!object) return;
    Ground& ground =
        _ground.emplace_back(Ground{&block, object->GetInChildren<BoxCollider>(), object->LocalPosition()});
    if (!block.isMoving()) return;

    // A platform shuttles over the empty places after it: at 3, with 4 and 5 empty and 6 filled,
    // it goes between 3 and 5.
    int last = idx;
    while (last + 1 < segment.Length() && segment.Blocks[last + 1].IsEmpty()) ++last;
    ground.Platform =
        Shuttle({segment.PlacePosition(idx), segment.PlacePosition(last)}, ground.Position, stepOf(*object));
}

void RunForecast::AddSaws(const std::function<Vec3(const Node&)>& stepOf) {
    std::vector<Vec3> path;
    // Neighbouring saw blocks form one path, for the next saw in order: blocks 2, 3 and 6 give saw
    // 0 the path over 2 and 3, and saw 1 the path at 6. The extra turn past the end closes a path
    // that reaches the last block.
    for (int idx = 0; idx <= _lane->Length() && _saws.size() < _lane->Saws.size(); ++idx) {
        if (idx < _lane->Length() && _lane->Blocks[idx].HasSaw()) {
            RunRules::ExtendSawPath(path, _lane->Blocks[idx], _lane->PlacePosition(idx));
        } else if (!path.empty()) {
            const Node& saw = *_lane->Saws[_saws.size()];
            _saws.emplace_back(std::exchange(path, {}), saw.LocalPosition(), stepOf(saw));
        }
    }
}

RunForecast::State RunForecast::Present() const {
    const HeroState& hero = _run.Hero();
    return {.Position = _run.MainCharacter->LocalPosition(),
            .VerticalSpeed = hero._playerVSpeed,
            .FloorDistance = hero._floorDist,
            .Block = hero._currentBlock,
            .OnGround = hero._playerTouchGround,
            .WasOut = hero._playerWasOut,
            .CanDoubleJump = hero._inJump && !hero._playerHasDoubleJumped,
            .OnSlowGround = hero._playerQuickSand};
}

uint64_t RunForecast::Key(const State& state) {
    // Slow frames and the current block are left out, so states that differ only in them share a
    // key.
    return CoarseKey(state.Position, state.VerticalSpeed,
                     {state.Frame, state.OnGround, state.WasOut, state.CanDoubleJump});
}

bool RunForecast::CanTurn(const State& state) const {
    return state.Block && state.Block->Segment == _next &&
           RunRules::IsLowEnoughToTurn(state.OnGround, state.FloorDistance);
}

Outcome RunForecast::Step(State& state, bool tap) const {
    if (tap && CanTurn(state)) return state.WasOut ? Outcome::Lost : Outcome::Through;
    if (tap) {
        const float takeOff = _run.JumpSpeed * (state.OnSlowGround ? RunRules::kSlowGroundJump : 1);
        // In the air this is the double jump; CanDoubleJump is not asked here, so that is up to
        // the caller.
        state.VerticalSpeed = state.OnGround ? takeOff : _run.DoubleJumpSpeed;
        state.CanDoubleJump = state.OnGround;
    }

    const float speed = _run.PlayerSpeed * (state.OnSlowGround ? RunRules::kSlowGroundPace : 1);
    const LevelSegment* under = state.Block ? state.Block->Segment : nullptr;
    // Even a standing hero gains a little downward speed, which lets FollowGround settle him on
    // the ground again.
    state.VerticalSpeed -= _run.Gravity * _frameSeconds;
    state.Position += RunRules::RunDirection(state.Position, _lane->GoingRight, under) * (speed * _frameSeconds);
    state.Position.y += state.VerticalSpeed * _frameSeconds;

    FollowGround(state);
    if (MeetsHazard(state)) return Outcome::Lost;
    for (const Ground& ground : _ground) {
        if (!ground.Block->IsFalling())
            RunRules::StopAtWall(*_lane, *ground.Block, ground.At(state.Frame), state.Position);
    }

    state.SlowFrames += state.OnSlowGround;
    const Vec3 pastCorner = state.Position - _lane->EndPosition;
    const bool isLost = pastCorner.y < 0 || glm::dot(pastCorner, Forward(_lane->GoingRight)) > OvershootAllowed ||
                        state.SlowFrames > SlowFramesAllowed || ++state.Frame > kHorizonFrames;
    return isLost ? Outcome::Lost : Outcome::Running;
}

void RunForecast::FollowGround(State& state) const {
    const Ground* nearest = nullptr;
    float nearestDistance = 0;
    for (const Ground& ground : _ground) {
        const Vec3 place = ground.At(state.Frame);
        if (RunRules::TrackDistance(place - state.Position) > kBlockReach) continue;
        // The collider stays where the live node stands, so the ray is shifted instead: for a
        // platform due 2 further on, it starts 2 further back.
        const Vec3 origin = state.Position + kAxisY * RunRules::kRayHeight - (place - ground.Position);
        auto distance = ground.Collider->Intersect(origin, -kAxisY);
        // A falling block counts as far below, so nearer ground under him wins.
        if (distance && ground.Block->IsFalling()) distance = kFallenDistance;
        if (!distance || (nearest && *distance >= nearestDistance)) continue;
        nearest = &ground;
        nearestDistance = *distance;
    }

    const LevelBlock* previous = std::exchange(state.Block, nearest ? nearest->Block : nullptr);
    // With no ground beneath he is out, and cannot land until some lies at least kGroundSnap below
    // him.
    if (!nearest) {
        state.OnGround = state.OnSlowGround = false;
        state.WasOut = true;
        return;
    }
    state.FloorDistance = nearestDistance - RunRules::kRayHeight;
    if (state.FloorDistance >= RunRules::kGroundSnap) {
        state.OnGround = state.WasOut = false;
    } else if (state.VerticalSpeed < 0 && !state.WasOut) {
        // The ray starts above his feet, so a negative distance lifts him out of the ground.
        state.Position.y -= state.FloorDistance;
        state.VerticalSpeed = 0;
        state.OnGround = true;
        state.CanDoubleJump = false;
    }
    if (state.OnGround && previous == state.Block)
        state.Position += nearest->At(state.Frame) - nearest->At(state.Frame - 1);
    state.OnSlowGround = state.OnGround && state.Block->Is(BlockType::slow);
}

bool RunForecast::MeetsHazard(const State& state) const {
    if (!state.Block) return false;
    // Shrinking the offset enlarges the hazard: a distance of 2.1 is tested as 2.
    const auto offsetTo = [&](Vec3 thing) { return (thing - state.Position) / kCaution; };
    const auto cuts = [&](const Shuttle& saw) { return RunRules::HitsSaw(offsetTo(saw.At(state.Frame))); };
    const auto pricks = [&](const Node* cactus) { return RunRules::HitsCactus(offsetTo(cactus->LocalPosition())); };
    if ((state.OnGround && state.Block->Is(BlockType::spikes)) || std::ranges::any_of(_saws, cuts) ||
        std::ranges::any_of(_lane->Cactus, pricks)) {
        return true;
    }

    const Node& fireBall = *_run.FireBall;
    // Counts the current frame as flown: at 1/60 s, frame 59 gives one second of flight.
    const float flown = _run.FireBallSpeed * _frameSeconds * static_cast<float>(state.Frame + 1);
    return fireBall.IsActiveSelf() &&
           RunRules::HitsFireBall(offsetTo(fireBall.LocalPosition() - fireBall.LocalRotation() * kAxisZ * flown));
}
