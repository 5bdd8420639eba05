#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "drive/autoplay/TapSearch.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "journeys/Course.h"
#include "support/Soak.h"

namespace {

/// The run's own frame step, which can be taken again and again from any saved state of the hero. What the hero has no
/// say in (saws, platforms, falling blocks, the boulder) is filmed once and played back.
class RewindableRun {
public:
    struct State {
        HeroState Hero;
        Vec3 Position, Pivot, FireBall;
        bool FireBallFlies = false;
        int Frame = 0;
    };

    RewindableRun(GamePlayScript& run, const LevelSegment& row, Driver& driver)
        : _run(run), _row(row), _goal(*run.LevelSegments.at(3)), _start(Save(0)) {
        _movers = row.Saws;
        _movers.push_back(run.BoulderTransform);
        for (const LevelBlock& block : row.Blocks) {
            if (block.isMoving() || block.IsFalling()) _movers.push_back(block.AssociatedBlock);
        }
        Film(driver);
    }

    ~RewindableRun() { DropEffects(); }

    /// Just after a turn in the middle of the corner before the row's.
    State Start() {
        State state = _start;
        const LevelSegment& leadIn = *_run.LevelSegments.at(1);
        while (glm::dot(leadIn.StartPosition - state.Position, Sideways(leadIn.GoingRight)) > 0) Step(state, false);
        Step(state, true);
        return state;
    }

    Outcome Step(State& state, bool tap) {
        Load(state);
        for (size_t i = 0; i < _movers.size(); ++i) _movers[i]->SetLocalPosition(_film[state.Frame][i]);
        if (tap) Input::Instance().Post({.Kind = InputEvent::Type::KeyDown, .Key = Key::Other});
        Input::Instance().BeginFrame();
        (_run.*&Hooks::OnUpdate)();
        state = Save(state.Frame + 1);
        if (_run.IsOver()) throw std::logic_error("the run has ended, which can't be rewound");
        if (++_steps % 64 == 0) DropEffects();

        const HeroState& hero = state.Hero;
        if (hero._playerIsDead || state.Position.y < _row.EndPosition.y || state.Frame == kFrames) return Outcome::Lost;
        const bool hasTurned = hero._currentBlock == &_goal.Blocks[0] && hero._playerGoingRight == _goal.GoingRight;
        return !hasTurned ? Outcome::Running : hero._playerWasOut ? Outcome::Lost : Outcome::Through;
    }

    static bool TapActs(const State& state) {
        const HeroState& hero = state.Hero;
        const bool mayTurn = hero._currentBlock && hero._floorDist < 1 &&
                             hero._currentBlock->Segment->GoingRight != hero._playerGoingRight;
        return hero._playerTouchGround || (hero._inJump && !hero._playerHasDoubleJumped) || mayTurn;
    }

    /// Units a second that the last mover (a platform, when the row has one) goes at the start.
    float LastMoverSpeed() const { return glm::length(_film[1].back() - _film[0].back()) * 60; }

    static uint64_t Key(const State& state) {
        const HeroState& hero = state.Hero;
        return CoarseKey(
            state.Position, hero._playerVSpeed,
            {state.Frame, hero._playerGoingRight, hero._playerTouchGround, hero._playerWasOut, hero._inJump,
             hero._playerHasDoubleJumped, static_cast<int>(state.FireBall.x + state.FireBall.z)});
    }

private:
    static constexpr int kFrames = 420;

    struct Hooks : Component {
        using Component::OnUpdate;
    };

    // A stand-in for the hero floats along the track at full speed, and sets off the falling blocks.
    void Film(Driver& driver) {
        for (int frame = 0; frame < kFrames; ++frame) {
            auto& places = _film.emplace_back();
            for (const Node* mover : _movers) places.push_back(mover->LocalPosition());

            State standIn = _start;
            float distance = _run.PlayerSpeed * static_cast<float>(frame) / 60;
            for (const auto& segment : std::span(_run.LevelSegments).first(4)) {
                const float leg = std::min(distance, kBlockLength * static_cast<float>(segment->Length()));
                standIn.Position += Forward(segment->GoingRight) * leg;
                distance -= leg;
            }
            standIn.Position.y += 1;
            standIn.Pivot = standIn.Position;
            Load(standIn);
            driver.RunFrame();
        }
    }

    State Save(int frame) const {
        const bool flies = _run.FireBall->IsActiveSelf();
        return {_run.Hero(),
                _run.MainCharacter->LocalPosition(),
                _run.CameraTransform->LocalPosition(),
                flies ? _run.FireBall->LocalPosition() : Vec3(0),
                flies,
                frame};
    }

    void Load(const State& state) {
        const_cast<HeroState&>(_run.Hero()) = state.Hero;
        _run.MainCharacter->SetLocalPosition(state.Position);
        _run.CameraTransform->SetLocalPosition(state.Pivot);
        _run.FireBall->SetLocalPosition(state.FireBall);
        _run.FireBall->SetActive(state.FireBallFlies);
    }

    /// Every life that ends leaves shakes and raised spikes behind.
    void DropEffects() {
        for (const LevelBlock& block : _row.Blocks) {
            if (block.AssociatedBlock) Tweens::Kill(*block.AssociatedBlock);
        }
        for (const Object* target :
             std::initializer_list<const Object*>{&_run, _run.CameraShakeRoot, _run.BoulderTransform}) {
            Tweens::Kill(*target);
        }
        Tweens::Update();
    }

    GamePlayScript& _run;
    const LevelSegment& _row;
    const LevelSegment& _goal;
    State _start;
    std::vector<Handle<Node>> _movers;
    std::vector<std::vector<Vec3>> _film;
    long _steps = 0;
};

/// 0.08 s, in frames.
constexpr int kFairWindow = 5;
/// The longest way of a platform there and back.
constexpr int kLongestCycleFrames = 816;

bool CanVary(BlockType type, const PatternDef& pattern) {
    return !pattern.HasFirBall && type != BlockType::slow && type != BlockType::movingBlock;
}

/// Each bit of `variation` turns one place into its stair form, or spikes into a cactus.
std::unique_ptr<LevelSegment> Vary(const PatternDef& pattern, int variation) {
    using enum BlockType;
    const std::map<BlockType, BlockType> varied{
        {block, stairs}, {empty, emptyStairs}, {sawBlock, sawStairs}, {fallingBlock, fallingStairs}, {spikes, block}};
    auto row = LevelSegment::GenerateNew(pattern, false, true);
    for (LevelBlock& place : std::span(row->Blocks).subspan(2)) {
        if (!CanVary(place.Type, pattern) || std::exchange(variation, variation / 2) % 2 == 0) continue;
        place.Cactus = place.Is(spikes);
        place.Type = varied.at(place.Type);
    }
    return row;
}

class FairnessJourney : public Course {
protected:
    /// The widest window, up to 0.2 s, that every tap of some way through has; 0 when there is no way.
    /// Showing that a width is impossible takes long, so an ordinary run only tries the fair one.
    int WidestWindow(std::unique_ptr<LevelSegment> row, int headStartFrames) {
        RewindableRun world(Run(), Lay(std::move(row), Scenery::kDesert, headStartFrames), Game());
        return WidestWindow(world);
    }

    static int WidestWindow(RewindableRun& world) {
        const auto widths = Soak::IsOn() ? std::vector{12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1} : std::vector{kFairWindow};
        for (const int width : widths) {
            if (TapSearch(world, width).Find(world.Start())) return width;
        }
        return 0;
    }
};

TEST_F(FairnessJourney, TheSearchFindsNoWayOverAGapThatIsTooWide) {
    StartLateRun();
    EXPECT_EQ(WidestWindow(Vary({0, std::vector(5, BlockType::empty)}, 0), 0), 0);
}

// The longest leap of the track: a platform at its slowest comes back to the start of its gap of four just as the hero
// runs onto it, so the hero must clear the rest of the gap from its front edge.
TEST_F(FairnessJourney, APlatformThatComesBackAsTheHeroArrivesLeavesAFairLeap) {
    using enum BlockType;
    constexpr float kSlowestPlatformSpeed = 2;
    const PatternDef overFourGaps(0, {movingBlock, empty, empty, empty, empty}, false);
    StartLateRun();
    for (const int headStartFrames : {664, 671, 678}) {
        // The pace and the place before the platform are drawn: draw again until they are the slowest and flat.
        for (uint64_t seed = 1;; ++seed) {
            ASSERT_LT(seed, 100u) << "no draw gives the slowest platform";
            Random::Seed(seed);
            auto laid = LevelSegment::GenerateNew(overFourGaps, false, true);
            LevelSegment& row = Lay(std::move(laid), Scenery::kDesert, headStartFrames);
            if (!row.Blocks[1].Is(block)) continue;
            RewindableRun world(Run(), row, Game());
            if (std::abs(world.LastMoverSpeed() - kSlowestPlatformSpeed) > 0.1f) continue;
            EXPECT_GE(WidestWindow(world), kFairWindow) << headStartFrames << " frames of head start";
            break;
        }
    }
}

/// The patterns are dealt out to this many tests, which can run side by side.
constexpr int kGroups = 8;

class FairnessSoak : public FairnessJourney, public testing::WithParamInterface<int> {};

TEST_P(FairnessSoak, EveryPatternHasAWayThrough) {
    Options.Seed = Soak::Seed();
    StartLateRun();
    Random sampler(Options.Seed);
    const auto patterns = BuildPatternTable();
    for (size_t index = GetParam(); index < patterns.size(); index += kGroups) {
        const PatternDef& pattern = patterns[index];
        const int variations =
            1 << std::ranges::count_if(pattern.Blocks, [&](BlockType type) { return CanVary(type, pattern); });
        const bool moves = std::ranges::any_of(pattern.Blocks, [](BlockType type) {
            return type == BlockType::movingBlock || type == BlockType::sawBlock;
        });
        const int samples = Soak::Count(1, variations * (moves ? 24 : 4));

        std::map<int, int> windows;
        // The variation and head start of the narrowest, to look into.
        std::pair<int, int> narrowest;
        for (int sample = 0; sample < samples; ++sample) {
            const int variation = Soak::IsOn() ? sample % variations : sampler.Range(0, variations);
            const int headStart = moves ? sampler.Range(0, kLongestCycleFrames) : 0;
            const int width = WidestWindow(Vary(pattern, variation), headStart);
            if (windows.empty() || width < windows.begin()->first) narrowest = {variation, headStart};
            ++windows[width];
        }
        fmt::print("Pattern {:2}:", index + 1);
        for (const auto& [frames, cases] : windows) fmt::print("  {} x {:.3f} s", cases, frames / 60.0);
        fmt::print("   narrowest at variation {}, {} frames of head start\n", narrowest.first, narrowest.second);
        std::fflush(stdout);
        EXPECT_GE(windows.begin()->first, kFairWindow) << "pattern " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, FairnessSoak, testing::Range(0, kGroups));

}  // namespace
