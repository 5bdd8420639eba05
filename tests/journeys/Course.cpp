/*
 * Puts a live run onto a track that the test lays itself. StartLateRun ages the run with throwaway
 * segments, Lay swaps the whole track and sets the hero off, and TurnOnto builds a row, passes it
 * to Lay and lets autoplay steer onto it.
 */
#include "journeys/Course.h"

#include "game/GameManager.h"
#include "game/GameViewScript.h"

GamePlayScript& Course::Run() { return *GameManager::Instance().GameView->GamePlay; }

void Course::StartLateRun() {
    constexpr int kSegmentsUntilFastestPlatforms = 200;
    LaunchAsRegular();
    Click("Play");
    AwaitScreen("GameScreen");
    // Each pass adds one segment and drops one, so the run ages while the track keeps its length.
    for (int i = 0; i < kSegmentsUntilFastestPlatforms; ++i) {
        Run().AddSegment(LevelSegment::GenerateStraight(1));
        Run().RemoveFirstSegment();
    }
    Lay(LevelSegment::GenerateStraight(4));
}

LevelSegment& Course::Lay(std::unique_ptr<LevelSegment> row, int scenery, int headStartFrames) {
    GamePlayScript& run = Run();
    run.ManualBGMode = true;
    run.CurrentBG = scenery;
    run.FireBall->SetActive(false);
    while (!run.LevelSegments.empty()) run.RemoveFirstSegment();

    // Taken before the move below empties `row`; the segment itself stays where it is.
    LevelSegment& laid = *row;
    // With these two in front, the row has index 2 in LevelSegments and the segment after it index
    // 3.
    for (const int length : {1, 4}) run.AddSegment(LevelSegment::GenerateStraight(length));
    run.AddSegment(std::move(row));
    for (const int length : {4, 4, 4}) run.AddSegment(LevelSegment::GenerateStraight(length));
    for (int i = 0; i < headStartFrames; ++i) Tweens::Update();

    // Twice, because the camera frames the segment that the hero was on before.
    const int first = run.Hero()._playerCurrentSegment - run.HeroSegmentIndex();
    run.RestorePlayerOnTrack(first);
    run.RestorePlayerOnTrack(first);
    run.Resume();
    return laid;
}

LevelSegment& Course::TurnOnto(std::vector<BlockType> blocks, int scenery, bool fireBall, bool cacti) {
    auto row = LevelSegment::GenerateNew(PatternDef(0, std::move(blocks), fireBall), false, true);
    for (LevelBlock& place : row->Blocks) {
        // Must come before the type changes, since it looks for spikes.
        place.Cactus = cacti && place.Is(BlockType::spikes);
        if (place.Cactus) place.Type = BlockType::block;
    }
    LevelSegment& laid = Lay(std::move(row), scenery);

    Game().SetAutoplay(true);
    for (int frame = 0; !laid.PointCounted; ++frame) {
        // Ends the test after 601 waits when the hero dies or misses the turn.
        if (frame > 600) throw std::runtime_error("the hero never turned onto the row");
        Game().Wait(Options.FrameSeconds);
    }
    Game().SetAutoplay(false);
    return laid;
}
