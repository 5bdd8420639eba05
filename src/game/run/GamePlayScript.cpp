/*
 * Sets up the game and takes a run through its frames, pauses, end and revival. OnUpdate is a row
 * of gates: a pause stops all but the upkeep, and a finished run stops the hero but not the
 * fireball. GameIsOver asks the player to continue, or revives the hero in the tutorial.
 * RestorePlayerOnTrack then puts the hero in place, and Resume lets it run.
 */
#include "game/run/GamePlayScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/Debug.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/look/OutlineMesh.h"
#include "game/run/RunReports.h"
#include "ui/widgets/BitmapDigitDisplay.h"

namespace {

constexpr int kFrameRate = 60;
constexpr double kLavaFramesPerSecond = 5;
constexpr float kBoulderHeadStart = 1;
// The revived hero starts this far above its segment and falls onto it once play resumes.
constexpr float kRestoreHeight = 3.5f;

}  // namespace

// Records the scene's placement before anything moves, since SwapCharacter gives these values to
// later models.
void GamePlayScript::OnCreate() {
    _playerStartPos = MainCharacter->LocalPosition();
    _boulderStartPos = BoulderTransform->LocalPosition();
    _characterOriginalScale = MainCharacter->LocalScale();
}

void GamePlayScript::OnEnable() {
    SwapCharacter(true);
    SetBGLight(CurrentBG, CurrentAmbience, true);
}

void GamePlayScript::OnStart() {
    _patterns = BuildPatternTable();
    Host::Instance().TargetFrameRate = kFrameRate;
    Host::Instance().VerticalSync = false;
    nextUpdate = Time::Now();
    // The two axes are level diagonals at right angles to each other: their product is -1 + 1 = 0.
    _camYAxis = glm::normalize(Vec3(1, 0, 1));
    _camXAxis = glm::normalize(Vec3(-1, 0, 1));
    CreatePools();
    _furnishFromFrame = Time::Frame() + 1;

    // Keeps OnUpdate from moving the hero until StartPlay clears it.
    _gameOver = true;
    ForceRebuild = true;
    GameManager& game = GameManager::Instance();
    if (game.TutorialModeIsOn()) game.ForceTutorialMode();
    BuildLevel(game.TutorialModeIsOn());
    UpdateScores();
    for (OutlineMesh* outline : Owner().GetAllInChildren<OutlineMesh>()) outline->Init(false);
}

void GamePlayScript::OnUpdate() {
    FurnishNextScenery();
    UpdateUpkeep();
    if (_isPaused) return;
    ComputeTutorialSlowDown();
    FlyFireBall();
    if (_gameOver) return;
    // Taps are read before the tutorial's hold is tested, because Turn and Jump are what release
    // it. The other order would leave the hero held.
    if (ReadTap() && !_playerIsDead) HandleTap();
    if (_isTutorialPaused) return;
    if (_tutorialMode) CheckTutorialStops();
    MoveHero();
}

void GamePlayScript::UpdateUpkeep() {
    Cam->Background = FogMaterial->Color = BGColor;
    const auto lavaFrame = static_cast<size_t>(Time::Now() * kLavaFramesPerSecond);
    // At 1.3 seconds the frame is 6, which with four palettes shows number 2. The list must not be
    // empty.
    LavaMaterial->MainTexture = LavaPalettes[lavaFrame % LavaPalettes.size()];

    ++frameCount;
    if (Time::Now() > nextUpdate) {
        // Advances by a fixed step, not from the present time, so a late frame does not shift the
        // schedule. At a rate of 4, fifteen frames counted in a quarter second show as 60.00.
        nextUpdate += 1 / updateRate;
        fpsText->Value = Format("{0:0.00} fps", updateRate * static_cast<float>(std::exchange(frameCount, 0)));
    }
}

void GamePlayScript::StartPlay() {
    _isPaused = false;
    _isTutorialPaused = false;
    CharacterAnimator->Speed = 1;
    CharacterAnimator->SetBool("IsRunning", true);
    Tweens::RestartAll();

    // Created after RestartAll, so the boulder's wait is not among the tweens that call restarts.
    BoulderTween = Tweens::NewSequence(*this).Append(Tweens::DelayedCall(
        *this, kBoulderHeadStart, [this] { UpdateBoulder(); }, TimeBase::Unscaled));
    BoulderTween.SetUnscaled();

    _gameStarted = true;
    _gameOver = false;
    FadeMusicFrequency(true, kPlayFadeSeconds);
    UpdateScores();
    EaseIntoPlayView();
}

bool GamePlayScript::CanAutoPauseGame() const {
    return !_tutorialMode && !_isPaused && _gameStarted && !_playerIsDead && !_gameOver;
}

void GamePlayScript::PauseGameplay() {
    if (_tutorialMode || _isPaused) return;
    FadeMusicFrequency(false, kMenuFadeSeconds);
    PlaySound("Pause", 0.5f, 1);
    _isPaused = true;
    // The animator is not a tween, so PauseAll does not reach it and it is stopped by its own
    // speed.
    CharacterAnimator->Speed = 0;
    Tweens::PauseAll();
}

void GamePlayScript::ResumeGameplay() {
    if (_tutorialMode || !_isPaused) return;
    FadeMusicFrequency(true, kMenuFadeSeconds);
    _isPaused = false;
    CharacterAnimator->Speed = 1;
    Tweens::PlayAll();
}

void GamePlayScript::GameIsOver() {
    // The fall out of view and the squash timer can both end a run; the first to come acts and the
    // other finds the flag set.
    if (!_gameOver) {
        PlaySound("Continue", 0.3f, 1);
        FadeMusicFrequency(false, kMenuFadeSeconds);
        if (_tutorialMode) {
            ReviveInTutorial();
        } else {
            GameView->PromptContinue();
        }
    }
    // Set after the branch, so a Resume made inside it would be undone here; it has to come later.
    _gameOver = true;
}

void GamePlayScript::RestorePlayerOnTrack(int restoreSegment) {
    FadeMusicFrequency(true, kPlayFadeSeconds);
    if (_tutorialMode) GameView->ResumeTutorial();
    if (IsOnFire()) RunReports::Signal("continueOnFire");

    int index = (restoreSegment < 0 ? _lastWalkedSegment : restoreSegment) - _segmentOffset;
    // A segment that is no longer on the track is replaced by the middle one: place 3 of 7.
    if (!IsSegmentInBound(index)) index = static_cast<int>(LevelSegments.size() / 2);
    LevelSegment& segment = *LevelSegments[index];
    if (!_tutorialMode) {
        MakeSegmentEasy(segment);
        if (IsSegmentInBound(index + 1)) MakeSegmentEasy(*LevelSegments[index + 1]);
    }

    _playerGoingRight = segment.GoingRight;
    // A turn still under way would rotate the hero away from the heading set next.
    _turnTween.Kill();
    MainCharacter->SetLocalPose(segment.StartPosition + kAxisY * kRestoreHeight, Yaw(Heading(segment.GoingRight)));
    CameraTransform->SetLocalPosition(Lerp(segment.StartPosition, segment.EndPosition, 0.4f));
    UpdateCamObjective();
    UpdateCameraPos(MainCharacter->LocalPosition());

    _playerTouchGround = _playerWasOut = _playerIsDead = _playerIsSquashed = false;
    _playerVSpeed = 0;
    // Turns the place back into a run-wide number, from which Resume finds the segment for the
    // boulder.
    _playerCurrentSegment = index + _segmentOffset;
    _lastBlockHit = nullptr;
    // MoveHero does not run while the game is over, so the cleared flags are handed to the
    // animator here, before the respawn clip starts.
    AnimateHero();
    CharacterAnimator->Play("Pimlo_Respawn");
}

void GamePlayScript::Resume() {
    _gameOver = false;
    // Relies on RestorePlayerOnTrack having set the hero's segment; a place outside the list
    // throws.
    DropBoulder(LevelSegments.at(HeroSegmentIndex())->StartPosition);
    CharacterAnimator->Play("Pimlo_Run");
}

void GamePlayScript::ResetCharacterAnimation() {
    if (CharacterAnimator) CharacterAnimator->SetBool("IsSquashed", false);
}

void GamePlayScript::UpdateScores() { ScoreText->SetValue(GameManager::Instance().CurrentGameScore); }

void GamePlayScript::PlaySound(std::string_view soundName, float volume, float pitch) {
    const Node* sound = SoundsRoot->FindChild(soundName);
    if (!sound) return Debug::LogWarning("Cannot find sound " + std::string(soundName));
    auto& source = sound->Require<AudioSource>();
    source.Volume = volume;
    source.Pitch = pitch;
    // Each sound has one source, so a repeat cuts off the earlier playing and starts again.
    source.Stop();
    source.Play();
}
