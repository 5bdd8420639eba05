#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/run/HeroState.h"
#include "game/track/BGPool.h"
#include "game/track/LevelSegment.h"

class Animator;
class AudioHighPassFilter;
class BitmapDigitDisplay;
class Camera;
class GameViewScript;
class Light;
class ParticleSystem;
class Text;
class TimeWarpScript;
struct RayHit;

/// The run: its track, hero, boulder, camera, tutorial and look, each in a source file of its own.
/// Positions are local to its node, which is the track's root.
class GamePlayScript final : public Component, private HeroState {
public:
    static constexpr float BlockSize = kBlockLength;
    /// Taps above this share of the screen's height are for the pause button.
    static constexpr float kTapLimit = 0.85f;
    static constexpr float kTutorialTapLimit = 0.255f;

    // Tuning.
    float PlayerSpeed = 1;
    float Gravity = 0.5f;
    float JumpSpeed = 10;
    float DoubleJumpSpeed = 10;
    float FireBallSpeed = 10;

    // The track's art. A scenery's lights are there from the start, its models once `FurnishScenery` has built them.
    std::vector<BGTemplate> BGTemplates;
    /// Builds the models of one scenery into its template, so that the first frame pays only for the one it shows.
    std::function<void(int scenery, BGTemplate& art)> FurnishScenery;
    Handle<Node> FireBallWarningTemplate, BlockRailTemplate, StairsRailTemplate;
    Handle<Node> CactusTemplate, SawTemplate, CoinTemplate;
    MaterialPtr InactiveTileMat, ActiveTileMat;
    /// The builder never changes the scenery.
    bool ManualBGMode = false;

    // The actors.
    Handle<Node> MainCharacter;
    Handle<Animator> CharacterAnimator;
    Handle<Node> BoulderTransform;
    Handle<Node> FireBall;
    /// One child with an audio source for each sound, named as the sound.
    Handle<Node> SoundsRoot;
    std::vector<Handle<TimeWarpScript>> TimeWarps;

    // The view. `Cam` and `Camera` are one camera, under the shake root, under the pivot `CameraTransform`.
    Handle<Node> CameraTransform, CameraShakeRoot;
    /// Between the pivot and the shake root, moved by the look alone: the run judges what is in view without it, and
    /// without the look's widening of the view.
    Handle<Node> CameraLook;
    Handle<::Camera> Cam, Camera;
    Handle<Light> DirectionalLight;
    Handle<ParticleSystem> SnowParticles, FireParticles;
    MaterialPtr FogMaterial, LavaMaterial;
    std::vector<TexturePtr> LavaPalettes;
    Handle<AudioHighPassFilter> MusicHighPass;

    // The game screen.
    Handle<GameViewScript> GameView;
    Handle<BitmapDigitDisplay> ScoreText;
    Handle<Text> fpsText;
    float updateRate = 4;

    /// Oldest first.
    std::vector<std::unique_ptr<LevelSegment>> LevelSegments;
    /// The scenery and lighting of new segments.
    int CurrentBG = 0;
    int CurrentAmbience = 0;
    Color BGColor = kBlack;
    /// The next build request rebuilds, whatever the state.
    bool ForceRebuild = false;

    // The state of play.
    const HeroState& Hero() const { return *this; }
    /// The place of the hero's segment in `LevelSegments`.
    int HeroSegmentIndex() const { return _playerCurrentSegment - _segmentOffset; }
    bool IsPaused() const { return _isPaused; }
    bool IsOver() const { return _gameOver; }
    /// From the start of play until the track is built again.
    bool HasStarted() const { return _gameStarted; }
    bool IsTutorial() const { return _tutorialMode; }
    bool IsHeldByTutorial() const { return _isTutorialPaused; }
    /// In normal play, with the hero alive and running.
    bool CanAutoPauseGame() const;

    void StartPlay();
    void PauseGameplay();
    void ResumeGameplay();
    /// Puts the hero back on a segment, or on the last walked one for -1. It waits there until `Resume`.
    void RestorePlayerOnTrack(int restoreSegment);
    void Resume();
    void ResetCharacterAnimation();
    void PlaySound(std::string_view soundName, float volume, float pitch);

    // The track.
    /// Keeps a track that nobody has run on, and a normal one when a tutorial is asked for, unless `ForceRebuild`.
    void BuildLevel(bool tutorialMode);
    void AddSegment(std::unique_ptr<LevelSegment> segment);
    /// Adds segments until the track holds `cpt` blocks; random rows are `min` to `max` long.
    void ExtendPath(int cpt, int min, int max);
    void RemoveFirstSegment();
    void MakeSegmentEasy(LevelSegment& seg);
    const PatternDef& SelectRandomPattern() const;
    bool IsSegmentInBound(int index) const { return index >= 0 && index < std::ssize(LevelSegments); }

    // The look.
    void SetBGLight(int bgIdx, int ambienceIdx, bool updateParticules);
    void RefreeshBGLight() { SetBGLight(CurrentBG, CurrentAmbience, false); }
    void FadeBGLight(int bgIdx, int ambienceIdx);
    void SwapCharacter(bool refresh);
    float BoostCharacterLight() const { return _boostCharacterLight; }
    void SetBoostCharacterLight(float boost);
    float MusicFrequencyHighPass() const;
    /// Has no effect: the filter stays as the scene sets it.
    void SetMusicFrequencyHighPass(float /*cutoff*/) {}
    void FadeMusicFrequency(bool inGame, float duration);

    static float easeInOutCubic(float t) { return Eased(Ease::InOutQuad, t); }

private:
    struct SegmentLayout;

    static constexpr float kPlayViewSize = 17;
    static constexpr float kMenuFadeSeconds = 0.5f;
    static constexpr float kPlayFadeSeconds = 4;
    static constexpr Shake kDeathShake{.Seconds = 0.2f, .Strength = 0.4f, .Vibrato = 20, .FadeOut = false};

    // GamePlayScript.cpp: life and the frame.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateUpkeep();
    void UpdateScores();
    void GameIsOver();

    // GamePlayTrack.cpp: which segments the track holds.
    void CreatePools();
    /// Builds a scenery that is not ready yet at once: late is better than wrong.
    void RequireScenery(int bg);
    void FurnishNextScenery();
    BGPool& Pools(int bg);
    void ChooseStartScenery();
    void ResetTrack();
    void AddOpeningSegments();
    void ResetActors();
    void SwitchScenery();
    void DropAndExtend(const LevelSegment& heroSegment);
    int IndexOf(const LevelSegment& segment) const;
    int NumberOf(const LevelSegment& segment) const { return IndexOf(segment) + _segmentOffset; }
    void ReleaseBlockObject(LevelBlock& block);

    // GamePlaySegment.cpp: the objects of one segment.
    void AddCornerDecor(LevelSegment& segment, int number);
    void EaseEntryPlaces(LevelSegment& segment) const;
    void PlanCoin(SegmentLayout& layout) const;
    static void FindCoinPlacement(const LevelSegment& segment, int& coinIdx, float& coinHeight);
    float DrawPlatformPace() const;
    void LayPlace(SegmentLayout& layout, int idx);
    void HangCoin(LevelSegment& segment, float height);
    void PlantCactus(LevelSegment& segment, int idx);
    Node* AllocateBlock(BlockType type, bool goingRight, int bg);
    static void ShowBlock(LevelBlock& block, Node& object, Vec3 position, int quarterTurns);
    void LayRail(SegmentLayout& layout, const LevelBlock& block);
    void CloseSawPath(SegmentLayout& layout);
    void CreateSaw(LevelSegment& segment, const std::vector<Vec3>& sawPath);
    void LaunchPlatforms(SegmentLayout& layout, Vec3 end);
    Node& AddElement(LevelSegment& segment, Node& object, Vec3 position, Quat rotation = kNoRotation);
    Vec3 NextPlace() const { return {posX, posY, posZ}; }

    // GamePlayHero.cpp: taps and motion.
    bool ReadTap() const;
    void HandleTap();
    bool CanTurn() const;
    void Turn();
    void Jump();
    void FaceDirection(float seconds);
    void Squash(float xScale, float yScale, float squashDuration, float relaxDuration = 0);
    void MoveHero();
    void MeetWallsAndCoins(Vec3& position);
    void LatteralCollideOnBlock(const LevelSegment& segment, const LevelBlock& block, Vec3& position) const;
    void CollectCoins(Vec3 position, LevelSegment& segment);
    void AnimateHero();

    // GamePlayGround.cpp: what is under the hero.
    std::optional<RayHit> CastDown(Vec3 position, float fromAbove) const;
    static LevelBlock* BlockOf(const std::optional<RayHit>& hit);
    void FollowGround(Vec3& position);
    void Land(const LevelBlock& block, Vec3& position);
    void RideBlock(Node& object, Vec3& position);
    void StepOnto(LevelBlock& block);
    void EnterSlowGround(const LevelBlock& block);

    // GamePlayHazards.cpp: ways to die.
    void MeetHazards(Vec3 position);
    void KillPlayer(bool squash);
    void CatchFire();
    bool IsOnFire() const { return _fireParticles && _fireParticles->IsActiveSelf(); }
    void TriggerFireBall(const LevelSegment& segment);
    void FlyFireBall();
    void TriggerFallingBlocks(Vec3 position);

    // GamePlayBoulder.cpp
    void UpdateBoulder();
    const LevelBlock* BlockUnderBoulder() const;
    void HopBoulder(Vec3 target, int places);
    void DropBoulder(Vec3 corner);

    // GamePlayCamera.cpp
    void ShowMenuView();
    void EaseIntoPlayView();
    void UpdateCamObjective();
    int CamTargetIndex() const;
    int SwingBetween(int firstIndex, int lastIndex) const;
    void UpdateCameraPos(Vec3 pos);
    void ShakeCameraFromRest(const Shake& shake);
    Vec2 ViewPointOf(Vec3 position) const;

    // GamePlayTutorial.cpp
    void SetTutorialStep(int val, std::string_view prettyName);
    void TutorialPause();
    void TutorialResume();
    /// Both say whether the tutorial lets the tap through, and move it on when it does.
    bool PassTutorialTurn();
    bool PassTutorialJump();
    void CheckTutorialStops();
    void ReviveInTutorial();
    void RevivePlayerTuto(int restoreSegment, int tutoStep, float resumeDelay);
    void ComputeTutorialSlowDown();

    // The track.
    /// Empty until its scenery is furnished.
    std::deque<std::optional<BGPool>> BGPools;
    uint64_t _furnishFromFrame = 0;
    std::optional<ObjectPool> FireBallWarningPool, BlockRailPool, CactusPool, StairsRailPool, SawPool, CoinPool;
    std::vector<PatternDef> _patterns;
    /// Those that have not begun to fall.
    std::vector<LevelBlock*> _fallingBlocks;
    Handle<Node> _entrance;
    int _segmentOffset = 0;
    int _segmentsCount = 0;
    int _lastFireBallSegment = 0;
    int _lastTorchSegment = 0;
    /// Where the next block goes.
    float posX = 0, posY = -kBlockHeight, posZ = 0;
    bool _levelGoingRight = true;

    // The state of play.
    bool _gameStarted = true;
    bool _gameOver = false;
    bool _isPaused = false;
    bool _tutorialMode = false;
    bool _isTutorialPaused = false;
    int _tutorialStep = 0;

    // The actors.
    std::optional<std::string> _instanciatedCharacter;
    Handle<Node> _fireParticles;
    Vec3 _playerStartPos{0};
    Vec3 _boulderStartPos{0};
    Vec3 _characterOriginalScale{1};
    Tween _turnTween, _squashedGameOver;
    Sequence squashSeq, BoulderTween;

    // The camera's present leg: X is across the track's diagonal, Y along it and Z the height.
    Vec3 _camXAxis{0}, _camYAxis{0};
    float _camY = 0;
    float _camInterpStartX = 0, _camInterpStartY = 0, _camInterpStartZ = 0, _camStartSize = kPlayViewSize;
    float _camInterpEndX = 0, _camInterpEndY = 0, _camInterpEndZ = 0, _camEndSize = kPlayViewSize;

    // The look.
    Sequence LightSequence;
    Tween _musicFilterTween;
    float _boostCharacterLight = 0;
    int frameCount = 0;
    double nextUpdate = 0;
};
