/*
 * Builds the 3D scene in which a door opens and a character leaps out onto a pedestal. The scene's
 * nodes and sounds are gathered once, then three clips are made from them and joined in one
 * animator: Open runs into the looping Cheer, and a Rewind trigger closes the door from either.
 * The clips share poses, so that each starts where the one before it ends; change a landing, angle
 * or scale in all of them together.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "scenes/SoundScene.h"
#include "scenes/run/Particles.h"
#include "scenes/sets/SetPieces.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/GachaAnimScript.h"
#include "ui/screens/PimloGacha.h"

using namespace SetPieces;

namespace {

// The door's clip, in seconds.
constexpr float kTorchesAt = 0.3f, kOpensAt = 0.7f, kLeapsAt = 1.35f, kLandsAt = 1.8f, kEndsAt = 2.1f;
// Short, as it only puts the door and the character back for another opening.
constexpr float kRewindSeconds = 0.15f;
constexpr float kOpenAngle = 110;

const Color kFog = Rgb(0x293a2e);
const Color kNight = Rgb(0x7166aa), kFirelight = Rgb(0x8f7fa0), kDaylight = Rgb(0xa8a0b0);

// The character waits behind the door, and lands on a pedestal before it.
const Vec3 kInside{0, 0, 1.6f}, kApex{0, 2, -3}, kLanding{0, -1.4f, -7};
constexpr float kShownScale = 1.4f;
const Vec3 kSparklesBehind{0, 0.4f, 1.6f};

// Used only while the clips are built. Their callbacks capture the nodes and components it refers
// to, never the struct itself, so it may be a local of the builder.
struct Parts {
    GachaAnimScript& Script;
    Node& LeftLeaf;
    Node& RightLeaf;
    Node& Character;
    Node& Sunburst;
    Node& Result;
    std::vector<Node*> Flames;
    ParticleSystem& Sparkles;
    AudioSource& DoorSound;
    AudioSource& RevealSound;
};

// One curve drives both leaves, mirrored: at 110 degrees the left one is at 110 and the right one
// at -110.
void SwingLeaves(Clip& clip, const Parts& parts, const Curve<float>& angle) {
    clip.Animate(angle, [&left = parts.LeftLeaf, &right = parts.RightLeaf](float degrees) {
        left.SetLocalRotation(Yaw(degrees));
        right.SetLocalRotation(Yaw(-degrees));
    });
}

// The first opening and every repeat play this same clip, so it begins by hiding what an earlier
// run may have left on show.
Clip OpeningClip(const Parts& parts) {
    GachaAnimScript& script = parts.Script;
    Clip clip(kEndsAt);
    clip.Hide(0, parts.Result).Hide(0, parts.Sunburst);
    // The rewind leaves the flames burning; they go out here and light again at 0.3 s, together
    // with the torch call.
    for (Node* flame : parts.Flames) clip.Hide(0, *flame).Show(kTorchesAt, *flame);
    clip.At(kTorchesAt, [&script] { script.LightTorch(); });
    clip.Animate(Curve<Color>{{kTorchesAt, kNight}, {kOpensAt, kFirelight}, {kLandsAt, kDaylight}},
                 [&script](const Color& light) { script.ambientLight = light; });

    clip.At(kOpensAt, [&script, &sound = parts.DoorSound] {
        script.OpenDoor();
        sound.Play();
    });
    // The leaves first give by 9 degrees in a quarter of a second, then swing wide just as the
    // character leaps at 1.35 s.
    SwingLeaves(clip, parts,
                {{kOpensAt, 0}, {kOpensAt + 0.25f, 9, Ease::OutQuad}, {kLeapsAt, kOpenAngle, Ease::InOutCubic}});

    // Halfway through the leap, at 1.575 s. Slowing on the way up and speeding up on the way down
    // makes the path read as a thrown arc.
    const float apexAt = (kLeapsAt + kLandsAt) / 2;
    const Vec3 shown(kShownScale), squashed = shown * Vec3(1.2f, 0.75f, 1.2f);
    clip.Move(parts.Character,
              {{kLeapsAt, kInside}, {apexAt, kApex, Ease::OutQuad}, {kLandsAt, kLanding, Ease::InQuad}});
    // Nearly a full turn in the air: 525 - 360 = 165, the angle at which the cheer begins and the
    // pedestal stands.
    clip.Rotate(parts.Character, {{kLeapsAt, {0, 180, 0}}, {kLandsAt, {0, 525, 0}, Ease::OutQuad}});
    // The landing squashes the scale of 1.4 to 1.68 wide and 1.05 high at 1.87 s, and it springs
    // back by the end.
    clip.Scale(
        parts.Character,
        {{kLeapsAt, Vec3(0.8f)}, {kLandsAt, shown}, {kLandsAt + 0.07f, squashed}, {kEndsAt, shown, Ease::OutBack}});

    clip.At(kLandsAt, [&sparkles = parts.Sparkles, &sound = parts.RevealSound] {
        sparkles.Emit(30);
        sound.Play();
    });
    clip.Show(kLandsAt, parts.Sunburst)
        .Scale(parts.Sunburst, {{kLandsAt, Vec3(0.2f)}, {kEndsAt, Vec3(1), Ease::OutCubic}});
    // The script hears of the end at 2.1 s, the clip's full length, after the result has already
    // been shown at 1.8 s.
    return clip.Show(kLandsAt, parts.Result).At(kEndsAt, [&script] { script.EndOfAnim(); });
}

// Sways between 165 and 195 degrees and hops once a loop, from 0.4 to 0.8 s. Both motions end on
// the values they began with, so the loop has no seam.
Clip CheeringClip(const Parts& parts) {
    constexpr float kSeconds = 1.6f, kHop = 0.2f;
    const Vec3 high = kLanding + kAxisY * 0.6f;
    return Clip(kSeconds)
        .Looping()
        .Move(parts.Character,
              {{0.4f, kLanding}, {0.4f + kHop, high, Ease::OutQuad}, {0.4f + 2 * kHop, kLanding, Ease::InQuad}})
        .Rotate(
            parts.Character,
            {{0, {0, 165, 0}}, {kSeconds / 2, {0, 195, 0}, Ease::InOutSine}, {kSeconds, {0, 165, 0}, Ease::InOutSine}})
        .At(0.4f, [&sparkles = parts.Sparkles] { sparkles.Emit(6); });
}

// Starts from the fully open pose, whichever state it was triggered in, and ends on the pose that
// the opening expects.
Clip RewindClip(const Parts& parts) {
    Clip clip(kRewindSeconds);
    SwingLeaves(clip, parts, {{0, kOpenAngle}, {kRewindSeconds, 0, Ease::InQuad}});
    return clip.Hide(0, parts.Result)
        .Hide(0, parts.Sunburst)
        .Move(parts.Character, {{0, kLanding}, {kRewindSeconds, kInside}})
        .Scale(parts.Character, {{0, Vec3(kShownScale)}, {kRewindSeconds, Vec3(0.8f)}});
}

std::vector<Node*> AddSurroundings(Node& set) {
    AddModel(set, "Props/Pedestal", kLanding, Yaw(165)).SetLocalScale(Vec3(kShownScale));
    AddModel(set, "Jungle/Pillar0", kLanding - kAxisY * 2.5f, Yaw(165)).SetLocalScale(Vec3(kShownScale));
    std::vector<Node*> flames;
    for (const float side : {-1.f, 1.f}) {
        AddModel(set, "Jungle/Pillar1", {side * 2.6f, -1.2f, -0.6f});
        AddModel(set, side < 0 ? "Jungle/Peak0" : "Jungle/Peak2", {side * 7.5f, -3.5f, 42}, kCornerOn, 0.45f);
        flames.push_back(AddModel(set, "Jungle/Torch0", {side * 4.9f, -2.6f, -5}).FindChild("Flame"));
    }
    // A torch without a Flame child yields null, which the opening clip would dereference.
    std::erase(flames, nullptr);
    return flames;
}

}  // namespace

// The result belongs to the screen and not to this set, so the clips show and hide it across the
// two.
void BuildGachaSet(Node& parent, PimloGacha& gacha, Node& result) {
    Node& set = parent.AddChild("GachaSet");
    set.SetActive(false);
    auto& script = set.Add<GachaAnimScript>();
    // The same colour as the clip's first key, so the light does not jump when the torches catch.
    script.ambientLight = kNight;
    script.TorchSound = AddSoundEffect(set, "CatchFire");
    // The camera hangs below this node, so that a shake can move the node and leave the camera's
    // own pose alone.
    script.CameraQuakeRoot = set.AddChild("Quake");

    Camera& camera = AddCamera(*script.CameraQuakeRoot, {0, -0.1f, 0}, 16, 12.8f, kFog);
    camera.Mist = {.Top = -2.5f, .Depth = 9};
    AddSun(set, Rgb(0x80704c));

    Node& door = AddModel(set, "Gacha/Door", Vec3(0), Yaw(180));
    Node& character = set.AddChild("CharacterRoot");
    // From behind the pedestal's top and out to the sides, so that they frame the new face and never cover it.
    ParticleSystem& sparkles = Particles::Sparkles(set);
    sparkles.Owner().SetLocalPosition(kLanding + kSparklesBehind);
    sparkles.SpawnExtents = {1.2f, 0.3f, 0.3f};
    sparkles.Velocity = {0, 11, 1.5f};
    sparkles.Gravity = -kAxisY * 9.f;
    sparkles.VelocitySpread = {14, 3, 1};
    // The values follow the order of the fields. Several neighbours have the same type, so a
    // swapped pair would still compile.
    const Parts parts{script,
                      *Handle(door.FindDescendant("Left")),
                      *Handle(door.FindDescendant("Right")),
                      character,
                      AddSunburst(set, camera, kLanding + Vec3(0, 2.2f, 2.2f), 15, Rgb(0xffc860, 0.4f)),
                      result,
                      AddSurroundings(set),
                      sparkles,
                      AddSoundEffect(set, "gacha_door"),
                      AddSoundEffect(set, "gacha_reveal")};

    auto& animator = set.Add<Animator>();
    animator.AddState("Open", OpeningClip(parts)).On("Rewind", "Rewind").Then("Cheer");
    animator.AddState("Cheer", CheeringClip(parts)).On("Rewind", "Rewind");
    // No transition leads out of this state; Open has to be started anew.
    animator.AddState("Rewind", RewindClip(parts));

    gacha.GachaSceneRoot = set;
    gacha.GachaAnimatior = animator;
    gacha.CharacterRoot = character;
}
