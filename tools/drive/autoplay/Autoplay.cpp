/*
 * Decides frame by frame whether to tap. WantsTap records how saws and platforms move, then
 * follows the tutorial or counts down to a planned tap. PlanNextTap forecasts the run from those
 * moves and tries the standards in order until one yields a window. Play only posts the tap, so a
 * frame must run after it.
 */
#include "drive/autoplay/Autoplay.h"

#include "drive/autoplay/RunForecast.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/run/RunRules.h"

namespace {

constexpr int kRethinkFrames = 10;
/// A whole corner.
constexpr int kLongestWindow = 26;
constexpr int kReadingFrames = 30;
/// Until this segment the tutorial says when to tap.
constexpr int kFirstFreeSegment = 7;
constexpr float kBoulderTooNear = 12;
constexpr float kSlowMotion = 0.3f;

struct Standard {
    int SlowFrames;
    int WindowFrames;
    /// Turns early, which wins ground back from the boulder.
    bool CutsCorner = false;
};

/// From the way that a player would like best to the one that will just do.
constexpr Standard kStandards[] = {{0, 6, true}, {0, 3, true}, {0, 7},  {0, 4},  {12, 4},
                                   {0, 2},       {12, 2},      {30, 2}, {30, 1}, {200, 1}};

}  // namespace

void Autoplay::Play() {
    if (!WantsTap(*GameManager::Instance().GameView->GamePlay)) return;
    const Vec2 low = Screen::Instance().Size() * Vec2(0.5f, 0.1f);
    Input::Instance().Post({InputEvent::Type::PointerDown, low});
    Input::Instance().Post({InputEvent::Type::PointerUp, low});
    _framesToTap.reset();
    _framesToRethink = _framesHeld = 0;
}

bool Autoplay::WantsTap(const GamePlayScript& run) {
    // Comes before the early returns, so the recorded moves are up to date when planning resumes.
    Watch(run);
    if (run.IsOver() || run.IsPaused() || run.Hero()._playerIsDead) {
        _framesToTap.reset();
        _framesToRethink = 0;
        return false;
    }
    if (run.IsTutorial() && run.Hero()._playerCurrentSegment < kFirstFreeSegment) return FollowsLesson(run);

    // A tap at most 13 frames off is final; a later one, or none, is planned again on the eleventh
    // call.
    const bool isCommitted = _framesToTap && *_framesToTap <= kLongestWindow / 2;
    if (!isCommitted && --_framesToRethink < 0) {
        _framesToTap = PlanNextTap(run);
        _framesToRethink = kRethinkFrames;
    }
    // Compares, then counts down: a plan of 11 gives false on this call and ten more, then true.
    return _framesToTap && (*_framesToTap)-- == 0;
}

bool Autoplay::FollowsLesson(const GamePlayScript& run) {
    return run.IsHeldByTutorial() ? ++_framesHeld > kReadingFrames : Time::Scale() < kSlowMotion;
}

void Autoplay::Watch(const GamePlayScript& run) {
    const auto watch = [&](const Node& thing) {
        Watched& watched = _watched[&thing];
        // Must run before Step is overwritten: with moves of 0.1 and then 0.03 across a turn, the
        // pace stays 0.1.
        watched.EarlierPace = glm::length(watched.Step);
        watched.Step = thing.LocalPosition() - std::exchange(watched.Position, thing.LocalPosition());
    };
    for (const auto& segment : run.LevelSegments) {
        for (const Node* saw : segment->Saws) watch(*saw);
        for (const LevelBlock& block : segment->Blocks) {
            if (block.isMoving()) watch(*block.AssociatedBlock);
        }
    }
}

std::optional<int> Autoplay::PlanNextTap(const GamePlayScript& run) const {
    RunForecast forecast(run, [&](const Node& thing) {
        // Watch has just run on the same segments, so at finds the saws and moving blocks that the
        // forecast asks about.
        const Watched& watched = _watched.at(&thing);
        return NormalizeOrZero(watched.Step) * std::max(glm::length(watched.Step), watched.EarlierPace);
    });
    const Vec3 toBoulder = run.BoulderTransform->LocalPosition() - run.MainCharacter->LocalPosition();
    for (const auto& [slowFrames, windowFrames, cutsCorner] : kStandards) {
        if (cutsCorner && RunRules::TrackDistance(toBoulder) > kBoulderTooNear) continue;
        forecast.OvershootAllowed = cutsCorner ? 0.5f : kBlockLength;
        forecast.SlowFramesAllowed = slowFrames;
        const auto window = TapSearch(forecast, windowFrames).Find(forecast.Present(), kLongestWindow);
        // Aims at the middle, to leave room on both sides: first 8 with 6 frames gives 11.
        if (window) return window->First + window->Frames / 2;
    }
    return std::nullopt;
}
