#include "scenes/run/RunScene.h"

#include "engine/render/Camera.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TimeWarpScript.h"
#include "scenes/SoundScene.h"
#include "scenes/run/Look.h"

namespace {

constexpr const char* kSounds[] = {"Turn",   "Jump",     "Land",        "WalkIce",    "WalkSwamp",
                                   "Scream", "Spikes",   "CatchFire",   "Squashed",   "Saw",
                                   "Cactus", "FireBall", "FireballHit", "BlockFalls", "BoulderFalls",
                                   "Coin",   "Continue", "Pause",       "Tuto"};

/// On the track, the hero must not hide the block that it is about to reach.
constexpr float kHeroScale = 0.9f;

struct SlowZone {
    Vec3 Centre;
    float Radius;
    TimewarpSide Side;
    bool InJump = false;
};

// The tutorial's taps that come without a stop, up to its final part. A tap anywhere inside a zone is in time.
// clang-format off
constexpr SlowZone kSlowZones[] = {
    {{13.6f, 0,    17},    2,    TimewarpSide::goingLeft},         // turn
    {{13.6f, 0,    37.4f}, 2,    TimewarpSide::goingRight},        // turn
    {{20.7f, 0,    37.4f}, 1.3f, TimewarpSide::goingLeft},         // jump
    {{34,    0,    37.4f}, 2,    TimewarpSide::goingLeft},         // turn
    {{34,    0,    57.8f}, 2,    TimewarpSide::goingRight},        // turn
    {{41,    0,    57.8f}, 1.3f, TimewarpSide::goingLeft},         // jump
    {{44.8f, 2.2f, 57.8f}, 1.8f, TimewarpSide::goingLeft, true},   // double jump
    {{54.4f, 0,    57.8f}, 2,    TimewarpSide::goingLeft},         // turn
};
// clang-format on

// A jump is 2.5 high and 6.6 long: enough for a fireball, too little for a tall cactus. The double jump is a little
// stronger: at its longest, 13.8, it clears the widest leap of the track, from a platform that has just come back to
// the start of its gap over the rest of it to the next corner, with time to spare.
void Tune(GamePlayScript& run) {
    run.PlayerSpeed = 11;
    run.Gravity = 55;
    run.JumpSpeed = 16.5f;
    run.DoubleJumpSpeed = 18;
    run.FireBallSpeed = 25;
}

void AddCamera(Node& root, GamePlayScript& run) {
    run.CameraTransform = root.AddChild("CameraPivot");
    run.CameraLook = run.CameraTransform->AddChild("CameraFrame").AddChild("CameraLook");
    run.CameraShakeRoot = run.CameraLook->AddChild("CameraShake");
    run.Cam = run.Camera = run.CameraShakeRoot->AddChild("Camera").Add<Camera>();
}

void AddSlowZones(Node& root, GamePlayScript& run) {
    for (const SlowZone& plan : kSlowZones) {
        auto& zone = root.AddChild("SlowZone").Add<TimeWarpScript>();
        zone.Owner().SetLocalPosition(plan.Centre);
        zone.SlowDown = 0.2f;
        zone.Radius = plan.Radius;
        zone.InnerRadius = plan.Radius - 0.5f;
        zone.Side = plan.Side;
        zone.ActiveOnTheGround = !plan.InJump;
        zone.ActiveInjump = plan.InJump;
        run.TimeWarps.emplace_back(zone);
    }
}

}  // namespace

GamePlayScript& BuildRun(Node& parent) {
    RegisterCast();
    Node& root = parent.AddChild("Run");
    auto& run = root.Add<GamePlayScript>();
    Tune(run);

    // These only mark the start; the chosen character and its boulder take their places.
    run.MainCharacter = root.AddChild("HeroStart");
    run.MainCharacter->SetLocalPosition({0, 0, kBlockLength});
    run.MainCharacter->SetLocalScale(Vec3(kHeroScale));
    run.BoulderTransform = root.AddChild("BoulderStart");
    run.BoulderTransform->SetLocalPosition({0, 1.6f, -5});

    run.SoundsRoot = root.AddChild("Sounds");
    for (const char* sound : kSounds) AddSoundEffect(*run.SoundsRoot, sound);
    AddCamera(root, run);
    AddSlowZones(root, run);
    DressRun(root, run);
    return run;
}
