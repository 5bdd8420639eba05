/*
 * Keeps a track of limited length around the hero and rebuilds it for each run. BuildLevel picks a
 * scenery, clears the old track and its counters, lays the opening rows and puts the actors back
 * at their start. During a run, DropAndExtend removes a row that lies far enough behind and
 * ExtendPath adds new ones ahead, switching scenery at fixed intervals. Objects come from pools
 * that are created once for each scenery, and they must be unlinked and stopped before they
 * return. Indexes into LevelSegments shift with each dropped row, which _segmentOffset counts.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameManager.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialStep.h"
#include "game/track/BlockScript.h"

namespace {

using enum BlockType;

constexpr int kOpeningBlocks = 45;
constexpr int kTrackBlocks = 50;
constexpr int kBlocksKeptBehind = 25;
constexpr int kSegmentsPerScenery = 25;
constexpr int kCalmStretch = 3;

/// Random rows give way to the harder patterns over the first hundred segments.
float RandomRowChance(int segments) { return 0.5f - 0.35f * Clamp01(static_cast<float>(segments) / 100); }

int CountBlocks(std::span<const std::unique_ptr<LevelSegment>> segments) {
    int blocks = 0;
    for (const auto& segment : segments) blocks += segment->Length();
    return blocks;
}

// The light only shows, so it is drawn apart from the track.
int DrawAmbience(const BGTemplate& scenery) {
    return Random::Effects().Range(0, static_cast<int>(scenery.Ambiences.size()));
}

/// An entrance shows only while a track of its scenery is new, and its picture is the largest of a scenery.
void LetPicturesGo(const Node& entrance) {
    // Materials and their textures may both be missing, so each is tested before the unload.
    for (const MeshRenderer* renderer : entrance.GetAllInChildren<MeshRenderer>()) {
        for (const MaterialPtr& material : renderer->Materials) {
            if (material && material->MainTexture) material->MainTexture->Unload();
        }
    }
}

// Platforms and saws carry endless tweens. Without the kill, a tween would go on moving the node
// after its return to the pool.
void StopAndRelease(Node& object) {
    Tweens::Kill(object);
    ObjectPool::Release(object);
}

void ReleaseAll(std::vector<Handle<Node>>& objects) {
    for (const Handle<Node>& object : objects) StopAndRelease(*object);
    objects.clear();
}

}  // namespace

void GamePlayScript::CreatePools() {
    // Makes one empty slot for each scenery, which RequireScenery fills on demand. References from
    // Pools point into this vector, so it must not be resized while they are in use.
    BGPools.resize(BGTemplates.size());
    FireBallWarningPool.emplace(*FireBallWarningTemplate, 10, 20);
    BlockRailPool.emplace(*BlockRailTemplate, 10, 20);
    CactusPool.emplace(*CactusTemplate, 5, 10);
    StairsRailPool.emplace(*StairsRailTemplate, 10, 20);
    SawPool.emplace(*SawTemplate, 10, 20);
    CoinPool.emplace(*CoinTemplate, 2, 10);
}

// Does nothing for a scenery that is ready, so it can be called freely. The hook runs before the
// pools are made, because they are built from the template that it is given.
void GamePlayScript::RequireScenery(int bg) {
    std::optional<BGPool>& pools = BGPools.at(bg);
    if (pools) return;
    if (FurnishScenery) FurnishScenery(bg, BGTemplates[bg]);
    pools.emplace(BGTemplates[bg]);
}

// One a frame, from the frame after the first: all are ready long before a run can reach its first change.
void GamePlayScript::FurnishNextScenery() {
    if (Time::Frame() < _furnishFromFrame) return;
    const auto waiting = std::ranges::find_if(BGPools, [](const std::optional<BGPool>& pools) { return !pools; });
    if (waiting != BGPools.end()) RequireScenery(static_cast<int>(waiting - BGPools.begin()));
}

BGPool& GamePlayScript::Pools(int bg) {
    RequireScenery(bg);
    return *BGPools[bg];
}

void GamePlayScript::BuildLevel(bool tutorialMode) {
    // A track that hasn't been started is kept as it is, unless ForceRebuild is set.
    const bool isSpent = _gameStarted && (!tutorialMode || _tutorialMode);
    if (!ForceRebuild && !isSpent) return;
    ForceRebuild = false;
    // Set before the steps below, because SetTutorialStep, ChooseStartScenery and
    // AddOpeningSegments all read it.
    _tutorialMode = tutorialMode;
    SetTutorialStep(TutorialStep::kStart, "start");

    if (!ManualBGMode) ChooseStartScenery();
    RequireScenery(CurrentBG);
    SwapCharacter(false);
    ResetTrack();
    AddOpeningSegments();
    ExtendPath(kOpeningBlocks, 3, 5);
    ResetActors();
    ShowMenuView();
    SetBGLight(CurrentBG, CurrentAmbience, true);
}

// The tutorial takes the jungle with its first ambience. Other runs pick among the unlocked
// sceneries, on a copy from which numbers without a template are removed; if none is left, the
// jungle stays.
void GamePlayScript::ChooseStartScenery() {
    CurrentBG = Scenery::kJungle;
    CurrentAmbience = 0;
    if (_tutorialMode) return;

    GameProgressData& progress = GameManager::Progress();
    if (progress.UnlockedBGs.empty()) progress.AddBG(Scenery::kJungle);
    std::vector<int> choices = progress.UnlockedBGs;
    std::erase_if(choices, [&](int scenery) { return scenery < 0 || scenery >= std::ssize(BGTemplates); });
    if (!choices.empty()) CurrentBG = Random::Gameplay().Pick(choices);
    CurrentAmbience = DrawAmbience(BGTemplates[CurrentBG]);
}

// The rows go first, because RemoveFirstSegment raises _segmentOffset, which is then set to 0 with
// the other counters. The score is cleared here too.
void GamePlayScript::ResetTrack() {
    while (!LevelSegments.empty()) RemoveFirstSegment();
    if (_entrance) _entrance->SetActive(false);
    for (int bg = 0; bg < std::ssize(BGTemplates); ++bg) {
        // Only the entrance that is about to show keeps its pictures loaded.
        if (bg != CurrentBG && BGTemplates[bg].Entrance) LetPicturesGo(*BGTemplates[bg].Entrance);
    }
    _entrance = BGTemplates[CurrentBG].Entrance;
    _entrance->SetActive(true);

    _segmentsCount = _segmentOffset = _lastFireBallSegment = _lastTorchSegment = 0;
    posX = posZ = 0;
    posY = -kBlockHeight;
    _levelGoingRight = true;
    _gameStarted = false;
    GameManager::Instance().CurrentGameScore = 0;
}

// The order of the lessons is tied to the segment numbers in the tutorial code. Counting from 0,
// the single gap is segment 2, the double gap is 4, each with a spikes row after it for practice,
// and the straight row after them is 6. The list ends at 11, so 12 is the first row that
// ExtendPath lays. Adding or removing a row means changing those numbers too.
void GamePlayScript::AddOpeningSegments() {
    const auto straight = [&](int length) { AddSegment(LevelSegment::GenerateStraight(length)); };
    const auto lesson = [&](std::vector<BlockType> blocks) {
        AddSegment(LevelSegment::GenerateNew(PatternDef(0, std::move(blocks)), false, true));
    };

    straight(5);
    straight(4);
    if (!_tutorialMode) return AddSegment(LevelSegment::GenerateNew(3, 5, true, false));

    lesson({block, empty, block, block});
    lesson({block, spikes, block, block});
    lesson({empty, empty, block, block});
    lesson({block, spikes, spikes, block});
    straight(4);
    straight(4);
    lesson({block, empty, block});
    lesson({block, spikes, spikes, block});
    straight(3);
    straight(5);
}

// A run that was stopped from the pause popup leaves everything frozen in mid-motion.
void GamePlayScript::ResetActors() {
    // Killed first, so that no tween moves an actor again after it has been put back.
    for (const Tween& tween : std::initializer_list<Tween>{BoulderTween, _turnTween, squashSeq, _squashedGameOver}) {
        tween.Kill();
    }
    // Assigns only the HeroState part of this object. Fields that aren't named here return to
    // their defaults, so a field added to HeroState is reset without a change here.
    static_cast<HeroState&>(*this) = {._playerTouchGround = true, ._jumpStartPos = _playerStartPos};
    MainCharacter->SetLocalPose(_playerStartPos);
    MainCharacter->SetLocalScale(_characterOriginalScale);
    _fireParticles->SetActive(false);
    BoulderTransform->SetLocalPose(_boulderStartPos);
    BoulderTransform->SetActive(false);
    FireBall->SetActive(false);

    AnimateHero();
    // TutorialPause sets the speed to 0, which would leave the hero frozen.
    CharacterAnimator->Speed = 1;
    CharacterAnimator->SetBool("IsRunning", false);
    CharacterAnimator->Play("Pimlo_Stand");
}

// Adds rows until the rows still on the track hold at least cpt places; min and max apply only to
// the random rows. The last row may overshoot cpt.
void GamePlayScript::ExtendPath(int cpt, int min, int max) {
    while (CountBlocks(LevelSegments) < cpt) {
        const bool cactus = CurrentBG == Scenery::kDesert;
        // The chance is 0.5 at the start, 0.5 - 0.35 * 0.5 = 0.325 at 50 segments, and 0.15 from
        // 100 on.
        if (Random::Gameplay().Value() < RandomRowChance(_segmentsCount)) {
            // The cactus flag comes last here but second in the pattern overload below. Both
            // neighbours are bools, so a swap would compile.
            AddSegment(LevelSegment::GenerateNew(min, max, false, cactus));
        } else {
            AddSegment(LevelSegment::GenerateNew(SelectRandomPattern(), cactus, false));
        }
        // At 25 the scenery changes first, so the calm row already has the new look. That row
        // brings the count to 26, so the next change comes at 50.
        if (_segmentsCount % kSegmentsPerScenery == 0) {
            if (!ManualBGMode) SwitchScenery();
            AddSegment(LevelSegment::GenerateStraight(kCalmStretch));
        }
    }
}

// A pattern is eligible once the count reaches its AppearAt; if none is, all of them are open to
// the draw. The local list holds pointers, so the result refers into _patterns and not into that
// list.
const PatternDef& GamePlayScript::SelectRandomPattern() const {
    std::vector<const PatternDef*> eligible;
    for (const PatternDef& pattern : _patterns) {
        if (pattern.AppearAt <= _segmentsCount) eligible.push_back(&pattern);
    }
    return eligible.empty() ? Random::Gameplay().Pick(_patterns) : *Random::Gameplay().Pick(eligible);
}

// Draws until the scenery differs from the last one; the size test keeps a single scenery from
// looping forever. Places already laid keep their look, since each stores its own BG.
void GamePlayScript::SwitchScenery() {
    const auto sceneries = static_cast<int>(BGTemplates.size());
    const int previous = CurrentBG;
    while (sceneries > 1 && CurrentBG == previous) CurrentBG = Random::Gameplay().Range(0, sceneries);
    CurrentAmbience = DrawAmbience(BGTemplates[CurrentBG]);
    RequireScenery(CurrentBG);
    FadeBGLight(CurrentBG, CurrentAmbience);
}

void GamePlayScript::DropAndExtend(const LevelSegment& heroSegment) {
    // Counts the places in the rows before the hero's. At 25 nothing happens; at 26 the first row
    // goes, one row for each call.
    if (CountBlocks(std::span(LevelSegments).first(IndexOf(heroSegment))) <= kBlocksKeptBehind) return;
    RemoveFirstSegment();
    ExtendPath(kTrackBlocks, 2, 5);
}

// Gives the number of rows when the segment isn't on the track.
int GamePlayScript::IndexOf(const LevelSegment& segment) const {
    const auto found = std::ranges::find(LevelSegments, &segment, &std::unique_ptr<LevelSegment>::get);
    return static_cast<int>(found - LevelSegments.begin());
}

// Clears the pointers to the row's places in _fallingBlocks and _currentBlock before the erase
// destroys them. Coins and cactuses need no release of their own, as their nodes are also in
// Elements.
void GamePlayScript::RemoveFirstSegment() {
    if (_entrance) _entrance->SetActive(false);
    _entrance = nullptr;

    LevelSegment& segment = *LevelSegments.front();
    for (LevelBlock& place : segment.Blocks) {
        ReleaseBlockObject(place);
        if (_currentBlock == &place) _currentBlock = nullptr;
    }
    ReleaseAll(segment.Elements);
    ReleaseAll(segment.Saws);
    LevelSegments.erase(LevelSegments.begin());
    ++_segmentOffset;
}

void GamePlayScript::ReleaseBlockObject(LevelBlock& place) {
    std::erase(_fallingBlocks, &place);
    Node* object = std::exchange(place.AssociatedBlock, nullptr);
    BlockScript* link = object ? object->GetInChildren<BlockScript>() : nullptr;
    // The object may have been linked to another place since. It is then left alone, because
    // releasing it would take it from its new owner.
    if (!link || link->Block != &place) return;
    link->Block = nullptr;
    StopAndRelease(*object);
}

// Replaces each hazard by a walkable object where it stands. Saw places keep their objects, since
// only the saws themselves are taken away.
void GamePlayScript::MakeSegmentEasy(LevelSegment& seg) {
    for (int i = 0; i < seg.Length(); ++i) {
        LevelBlock& place = seg.Blocks[i];
        if (place.Is(turnBlock, block, stairs) || place.HasSaw()) continue;
        ReleaseBlockObject(place);
        // A place that steps down becomes stairs, so that it still leads to the lower places after
        // it.
        place.Type = place.StepsDown() ? stairs : block;
        // The cursor has long moved on, so the position comes from the segment, and the look from
        // the scenery that the place was laid in.
        ShowBlock(place, *AllocateBlock(place.Type, seg.GoingRight, place.BG), seg.PlacePosition(i),
                  seg.GoingRight ? 3 : 0);
    }

    ReleaseAll(seg.Saws);
    // Taken out of Elements first; otherwise dropping the row would release the same nodes again.
    for (const Handle<Node>& cactus : seg.Cactus) std::erase(seg.Elements, cactus);
    ReleaseAll(seg.Cactus);
    seg.HasFireBall = false;
}
