/*
 * Lays the track one straight row at a time. AddSegment takes a generated row, settles its flags,
 * decor and entry places, then walks along it, drawing a pooled object for each place that isn't a
 * gap. The cursor posX, posY and posZ ties the rows together: a place is laid at the cursor and
 * then moves it on, and the heading flips after each row. What spans several places, such as a saw
 * path or a platform's travel, waits in a SegmentLayout until the place that ends it. Nodes are
 * recorded in the segment, so that they can go back to their pools when the row is dropped.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/run/GamePlayScript.h"
#include "game/run/RunRules.h"
#include "game/track/BlockScript.h"

/// What stays open from one place to the next while a segment is laid.
struct GamePlayScript::SegmentLayout {
    LevelSegment& Segment;
    // Stays -1 when the row gets no coin, which matches no index in LayPlace.
    int CoinPlace = -1;
    float CoinHeight = 0;
    /// Seconds for each unit that a platform travels.
    float PlatformPace = 0;
    // The places of the saw row that is open now; empty when no saw is waiting to be made.
    std::vector<Vec3> SawPath;
    // Platforms that are laid but not yet moving, because the end of their gap is known only once
    // it is reached. They point into Segment.Blocks, which must not be resized while the row is
    // laid.
    std::vector<LevelBlock*> Platforms;
};

namespace {

using enum BlockType;

// Heights above a block's origin.
constexpr float kCoinToRunInto = 5;
constexpr float kCoinToJumpFor = 7;
constexpr float kCoinToDoubleJumpFor = 9;
constexpr float kTallCactus = 3.5f;
constexpr float kShortCactus = 1.85f;

constexpr float kTallCactusChance = 0.7f;
constexpr float kEasedStairsChance = 0.3f;
/// The place before a corner is made safe ever less often, and from about this many segments on never.
constexpr int kEasedSegments = 100;

// How many segments after a torch the next torch, and a peak, may stand.
constexpr int kTorchSpacing = 6;
constexpr int kPeakSpacing = 2;
constexpr int kShortestTorchRow = 4;

// One pass takes this long however far the path runs, so a saw on a longer path moves faster.
constexpr float kSawPassSeconds = 4;

/// Past this many segments, half of the platforms take this pace instead. A later row overrules an earlier one.
struct FasterPlatforms {
    int AfterSegments;
    float Pace;
};
constexpr float kUsualPlatformPace = 0.5f;
constexpr FasterPlatforms kFasterPlatforms[] = {{200, 0.15f}, {100, 0.25f}};

// Collider footprints, in the local units of the node that carries them.
constexpr float kCornerWidth = 1.6f;
constexpr float kCornerDepth = 2.0f;
constexpr float kBlockFootprint = 1.65f;
constexpr float kStairsFootprint = 3.85f;
/// A ledge reaches this much further than it looks, which forgives a late jump and a short landing.
constexpr float kLedgeGrace = 0.4f;

Random& Chance() { return Random::Gameplay(); }
/// What only shows: kept apart from `Chance`, so that a change of look never changes a track.
Random& Look() { return Random::Effects(); }

Quat QuarterTurns(int count) { return Yaw(90.f * static_cast<float>(count)); }

/// Rails and the fireball warning are modelled across the way that they face.
Quat Across(bool goingRight) { return Yaw(Heading(goingRight) + 90); }

// Places that step down and spikes must face the way of travel: three quarter turns going right,
// none otherwise. Slow places are never turned. The others may be turned freely, because
// FitCollider works out its axes from the rotation.
int DrawQuarterTurns(const LevelBlock& place) {
    if (place.Is(slow)) return 0;
    if (place.StepsDown() || place.Is(spikes)) return place.Segment->GoingRight ? 3 : 0;
    return Look().Range(0, 3);
}

// An index outside the row gives false, so callers may pass idx - 1 or idx + 1 unchecked, and the
// ends of a row never see a gap across the corner.
bool NeighbourIs(const LevelSegment& segment, int idx, bool (LevelBlock::*test)() const) {
    return idx >= 0 && idx < segment.Length() && (segment.Blocks[idx].*test)();
}

// Needs ShowBlock to have run, since it reads the rotation of the placed node. Width and depth are
// computed from constants rather than added to what the box has, so a reused object keeps no grace
// from its last place. The height is left alone.
void FitCollider(const LevelSegment& segment, int idx) {
    const LevelBlock& place = segment.Blocks[idx];
    if (place.Is(spikes) || place.IsFalling()) return;

    const Node& object = *place.AssociatedBlock;
    // The way of travel in the object's own axes. Rounding clears the small errors of the
    // rotation, so that each part is exactly 0, 1 or -1 and can pick an axis below.
    const Vec3 along = glm::round(glm::inverse(object.LocalRotation()) * Forward(segment.GoingRight));
    Vec3 size(place.IsStairs() ? kStairsFootprint : kBlockFootprint);
    Vec3 center(0);
    if (place.Is(turnBlock)) {
        // The axis along the row gets 2.0 + (1.6 - 2.0) = 1.6, and the others keep 2.0.
        size = Vec3(kCornerDepth) + glm::abs(along) * (kCornerWidth - kCornerDepth);
    } else {
        for (const int side : {1, -1}) {
            // A platform is a ledge at both ends whatever stands beside it, as it travels away
            // from its neighbours.
            const bool isLedge = place.isMoving() || NeighbourIs(segment, idx + side, &LevelBlock::IsEmpty) ||
                                 NeighbourIs(segment, idx + side, &LevelBlock::isMoving);
            if (!isLedge) continue;
            // With a gap only ahead, the length grows from 1.65 to 2.05 and the center moves by
            // 0.2: the near edge stays at -0.825 and the far one goes from 0.825 to 1.225. With
            // ledges at both ends the shifts cancel and the length is 2.45.
            size += glm::abs(along) * kLedgeGrace;
            center += along * (static_cast<float>(side) * kLedgeGrace / 2);
        }
    }

    BoxCollider& box = *object.GetInChildren<BoxCollider>();
    box.Size = {size.x, box.Size.y, size.z};
    box.Center = {center.x, box.Center.y, center.z};
}

}  // namespace

// The order of steps matters. The decor needs the previous row to be still the last in
// LevelSegments, the entry places must be settled before PlanCoin reads their types, and LayPlace
// expects this row to be in the list. The reference outlives the move, because only the owning
// pointer changes hands.
void GamePlayScript::AddSegment(std::unique_ptr<LevelSegment> generated) {
    LevelSegment& segment = *generated;
    // Numbers start at 0, while _segmentsCount is already one higher when the helpers below
    // compare against it.
    const int number = _segmentsCount++;
    if (segment.HasFireBall) {
        // Two fireball rows never follow each other: after one at number 7, number 8 loses its
        // flag and 9 may keep it.
        segment.HasFireBall = number - _lastFireBallSegment > 1;
        if (segment.HasFireBall) _lastFireBallSegment = number;
    }
    segment.StartPosition = NextPlace();
    segment.GoingRight = _levelGoingRight;
    AddCornerDecor(segment, number);
    LevelSegments.push_back(std::move(generated));
    EaseEntryPlaces(segment);

    SegmentLayout layout{segment};
    PlanCoin(layout);
    layout.PlatformPace = DrawPlatformPace();
    for (int i = 0; i < segment.Length(); ++i) LayPlace(layout, i);
    // A saw path that reaches the last place has no later place to close it.
    CloseSawPath(layout);

    // One step past the last place, which is where the next row puts its corner.
    segment.EndPosition = NextPlace();
    if (segment.HasFireBall) {
        AddElement(segment, FireBallWarningPool->Instantiate(), segment.EndPosition, Across(segment.GoingRight));
    }
    _levelGoingRight = !_levelGoingRight;
}

// Elements is the list through which the node is later released. HangCoin and PlantCactus keep a
// second handle to the same node, so releasing both lists would release it twice.
Node& GamePlayScript::AddElement(LevelSegment& segment, Node& object, Vec3 position, Quat rotation) {
    object.SetParent(Owner());
    object.SetLocalPose(position, rotation);
    object.SetActive(true);
    segment.Elements.emplace_back(object);
    return object;
}

// Adds one piece at most. A torch that is due waits for a row of at least 4 places, and peaks go
// on appearing until then. As _lastTorchSegment starts at 0, number 6 is the first that can have a
// torch.
void GamePlayScript::AddCornerDecor(LevelSegment& segment, int number) {
    const Vec3 along = Forward(segment.GoingRight);
    const Vec3 aside = Sideways(segment.GoingRight);
    const int sinceTorch = number - _lastTorchSegment;
    BGPool& pools = Pools(CurrentBG);

    if (sinceTorch >= kTorchSpacing && segment.Length() >= kShortestTorchRow) {
        const float beyond = Look().Range(4.f, 7.f);
        const float behind = Look().Range(0.f, 2.f);
        const float below = Look().Range(0.5f, 2.5f);
        const Vec3 offset = aside * beyond - along * behind - kAxisY * below;
        AddElement(segment, pools.TorchesPool.Instanciate(), segment.StartPosition + offset);
        _lastTorchSegment = number;
    } else if (sinceTorch >= kPeakSpacing && !LevelSegments.empty()) {
        // A peak stands inside the bend, further out the longer its two rows are.
        const auto drawDistance = [](const LevelSegment& row) {
            // A row of 2 counts as 2.5 and gives 1.75 to 3 blocks; a row of 4 or more counts as 4
            // and gives 2.8 to 4.8.
            return Look().Range(0.7f, 1.2f) * std::clamp(static_cast<float>(row.Length()), 2.5f, 4.f) * BlockSize;
        };
        const float below = Look().Range(-1.5f, 1.5f);
        const float back = drawDistance(*LevelSegments.back());
        const float ahead = drawDistance(segment);
        const Vec3 offset = along * ahead - aside * back - kAxisY * below;
        AddElement(segment, pools.PeaksPool.Instanciate(), segment.StartPosition + offset);
    }
}

// The place after a corner is always safe; the one before the next corner only early in a run.
void GamePlayScript::EaseEntryPlaces(LevelSegment& segment) const {
    if (segment.Blocks.empty()) return;
    // The draw stands first in the condition, so it is taken even where a fireball or the tutorial
    // rules stairs out, and the later draws don't shift.
    const auto drawWalkable = [&] {
        return Chance().Value() <= kEasedStairsChance && !segment.HasFireBall && !_tutorialMode ? stairs : block;
    };
    // With _segmentsCount at 50, only draws from 51 to 99 pass, which is 49 in 100.
    if (Chance().Range(0, kEasedSegments) > _segmentsCount) segment.Blocks.back().Type = drawWalkable();
    if (segment.Length() >= 2) segment.Blocks[1].Type = drawWalkable();
    // Written last, so that the corner wins in a row of one place, where front and back are the
    // same.
    segment.Blocks.front().Type = turnBlock;
}

void GamePlayScript::PlanCoin(SegmentLayout& layout) const {
    const LevelSegment& segment = layout.Segment;
    const int rate = LocalRegistryManager::Config().CoinsSegmentRate;
    // The test for 0 must come before the remainder, which would otherwise divide by zero. A rate
    // of 5 gives a coin to every fifth segment.
    if (_tutorialMode || rate == 0 || _segmentsCount % rate != 0 || segment.Blocks.empty()) return;
    FindCoinPlacement(segment, layout.CoinPlace, layout.CoinHeight);
}

// The animator flag is cleared because a pooled coin may have been collected in an earlier use.
void GamePlayScript::HangCoin(LevelSegment& segment, float height) {
    Node& coin = CoinPool->Instantiate();
    coin.Require<Animator>().SetBool("IsCollected", false);
    segment.Coins.emplace_back(AddElement(segment, coin, NextPlace() + kAxisY * height));
}

// Draws places until one suits. A fireball row skips the draw and takes the middle place at jump
// height. Stairs, saws, falling and moving places are never accepted.
void GamePlayScript::FindCoinPlacement(const LevelSegment& segment, int& coinIdx, float& coinHeight) {
    coinIdx = segment.Length() / 2;
    coinHeight = kCoinToJumpFor;
    if (segment.HasFireBall) return;

    // Ends, because the corner is always accepted.
    while (true) {
        coinIdx = Chance().Range(0, segment.Length());
        const LevelBlock& place = segment.Blocks[coinIdx];
        if (!place.Is(turnBlock, block, spikes, slow, empty)) continue;

        const bool isHazard = place.Is(spikes, slow, empty) || place.Cactus;
        const bool isInner = coinIdx > 0 && coinIdx < segment.Length() - 1;
        // A plain place at either end always gets the low coin; a plain one in between gets it
        // about half of the time and otherwise has to pass the leap test below.
        if (!isHazard && !(isInner && Chance().Value() > 0.5f)) {
            coinHeight = kCoinToRunInto;
            return;
        }
        // A leap of 2 puts the coin at 9, any other accepted one at 7. A leap of -1, or a gap with
        // a leap above 1, sends the loop back for another place.
        const int leap = segment.leapDistance(coinIdx);
        if (leap == -1 || (place.Is(empty) && leap > 1)) continue;
        coinHeight = leap == 2 ? kCoinToDoubleJumpFor : kCoinToJumpFor;
        return;
    }
}

// Drawn once for a whole row, and smaller is faster. At 150 segments, half of the rows get 0.25.
// At 250, the second draw overrules the first: half get 0.25, a quarter 0.15 and a quarter keep
// 0.5.
float GamePlayScript::DrawPlatformPace() const {
    float pace = kUsualPlatformPace;
    for (const FasterPlatforms& faster : kFasterPlatforms) {
        if (_segmentsCount > faster.AfterSegments && Chance().Value() > 0.5f) pace = faster.Pace;
    }
    return pace;
}

// The helpers called here read NextPlace themselves, so the cursor may move only in the last
// lines.
void GamePlayScript::LayPlace(SegmentLayout& layout, int idx) {
    LevelSegment& segment = layout.Segment;
    LevelBlock& place = segment.Blocks[idx];
    const Vec3 position = NextPlace();
    const bool gapBefore = NeighbourIs(segment, idx - 1, &LevelBlock::IsEmpty);
    const bool gapAfter = NeighbourIs(segment, idx + 1, &LevelBlock::IsEmpty);
    place.BG = CurrentBG;

    // A coin takes the place of a cactus that was meant to stand here.
    if (idx == layout.CoinPlace) {
        HangCoin(segment, layout.CoinHeight);
    } else if (place.Cactus) {
        PlantCactus(segment, idx);
    }

    // Must come before AllocateBlock, which picks the pool by type.
    if (place.IsStairs() && gapBefore && gapAfter) place.Type = block;
    if (Node* object = AllocateBlock(place.Type, false, -1)) {
        ShowBlock(place, *object, position, DrawQuarterTurns(place));
        FitCollider(segment, idx);
    }

    if (place.HasSaw()) {
        LayRail(layout, place);
    } else {
        CloseSawPath(layout);
    }

    // This row is already in the list, so a size of 1 means the very first row, which begins
    // without a bend.
    const bool isCorner = idx == 0 && LevelSegments.size() > 1;
    const bool isLedge = !place.IsStairs() && !place.IsEmpty() && (gapBefore || gapAfter);
    if (isCorner || isLedge) AddElement(segment, Pools(CurrentBG).PillarsPool.Instanciate(), position);

    if (place.isMoving()) layout.Platforms.push_back(&place);
    // For movingBlock, empty, empty, block, the launch waits until the second gap and sends the
    // platform two places on. Past the end of the row gapAfter is false, so no platform is left
    // waiting.
    if (!gapAfter) LaunchPlatforms(layout, position);
    if (place.IsFalling()) _fallingBlocks.push_back(&place);

    // The drop counts for the places after this one, not for the stairs themselves.
    if (place.StepsDown()) posY -= kStairDrop;
    (segment.GoingRight ? posZ : posX) += BlockSize;
}

void GamePlayScript::PlantCactus(LevelSegment& segment, int idx) {
    // A tall cactus needs a plain block and room for a double jump. The draw comes last, so it is
    // taken only where both hold.
    const bool isTall =
        segment.CanBeDoubleJumped(idx) && segment.Blocks[idx].Is(block) && Chance().Value() < kTallCactusChance;
    const Vec3 position = NextPlace() + kAxisY * (isTall ? kTallCactus : kShortCactus);
    const Quat rotation = QuarterTurns(Look().Range(0, 4));
    segment.Cactus.emplace_back(AddElement(segment, CactusPool->Instantiate(), position, rotation));
}

// A negative bg means the current scenery. Gaps give null, so a caller that may pass one has to
// check.
Node* GamePlayScript::AllocateBlock(BlockType type, bool /*goingRight*/, int bg) {
    BGPool& pools = Pools(bg < 0 ? CurrentBG : bg);
    Node* object = nullptr;
    switch (type) {
        case turnBlock:
            object = &pools.TurnBlockPool.Instantiate();
            object->FindDescendant("Quad")->Require<MeshRenderer>().Materials.front() = InactiveTileMat;
            break;
        case block:
        case sawBlock:
        case fallingBlock:
        case movingBlock: object = &pools.BlockPool.Instanciate(); break;
        case stairs:
        case sawStairs:
        case fallingStairs: object = &pools.StairsPool.Instantiate(); break;
        case spikes: object = &pools.SpikePool.Instantiate(); break;
        case slow: object = &pools.SlowPool.Instantiate(); break;
        case empty:
        case emptyStairs: return nullptr;
    }
    object->SetParent(Owner());
    return object;
}

// Links place and object both ways before the object goes active. ReleaseBlockObject relies on the
// link back to tell whether the object still belongs to the place.
void GamePlayScript::ShowBlock(LevelBlock& place, Node& object, Vec3 position, int quarterTurns) {
    object.SetLocalPose(position, QuarterTurns(quarterTurns));
    object.GetInChildren<BlockScript>()->Block = &place;
    place.AssociatedBlock = object;
    object.SetActive(true);
}

void GamePlayScript::LayRail(SegmentLayout& layout, const LevelBlock& place) {
    ObjectPool& rails = place.IsStairs() ? *StairsRailPool : *BlockRailPool;
    AddElement(layout.Segment, rails.Instantiate(), NextPlace(), Across(layout.Segment.GoingRight));
    RunRules::ExtendSawPath(layout.SawPath, place, NextPlace());
}

void GamePlayScript::CloseSawPath(SegmentLayout& layout) {
    // The exchange empties the path, so a call with nothing open does nothing and the next saw row
    // starts afresh.
    if (!layout.SawPath.empty()) CreateSaw(layout.Segment, std::exchange(layout.SawPath, {}));
}

// The saw goes into Saws and not into Elements, so it has to be released from there. Its tween
// never ends by itself.
void GamePlayScript::CreateSaw(LevelSegment& segment, const std::vector<Vec3>& sawPath) {
    Node& saw = SawPool->Instantiate(sawPath.front(), Yaw(Heading(segment.GoingRight)), Owner());
    Tweens::MoveAlong(saw, sawPath, kSawPassSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    saw.SetActive(true);
    segment.Saws.emplace_back(saw);
}

void GamePlayScript::LaunchPlatforms(SegmentLayout& layout, Vec3 end) {
    if (layout.Platforms.empty()) return;
    const Vec3 travel = end - layout.Platforms.back()->AssociatedBlock->LocalPosition();
    const float distance = glm::length(travel);
    for (LevelBlock* platform : std::exchange(layout.Platforms, {})) {
        // No gap follows the platform, so there is nowhere to travel and it becomes a plain block.
        if (distance < 0.001f) {
            platform->Type = block;
            continue;
        }
        Tweens::Move(*platform->AssociatedBlock, travel, layout.PlatformPace * distance)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}
