#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "scenes/SoundScene.h"
#include "scenes/kit/Motions.h"
#include "scenes/kit/Palette.h"
#include "scenes/sets/SetPieces.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/PimloShopElement.h"

using namespace SetPieces;

namespace {

constexpr float kSlotSpace = 4.4f;
constexpr float kPitch = 14;

const Vec3 kBookendPlace{0, -2.4f, 15};
constexpr float kBookendScale = 0.7f;

const Vec3 kFrontLightPlace{0, 1.2f, -2};
constexpr float kFrontLightWidth = 4.5f;
const Color kFrontLight{Vec3(Palette::kMist), 0.4f};

constexpr float kDecorScale = 0.6f;
constexpr float kDecorHaze = 0.45f;

/// One period of the background. It stands low, where the mist is, and far enough back to show above the carousel.
constexpr std::pair<const char*, Vec3> kSkyline[] = {
    {"Jungle/Peak1", {-4.6f, -4.2f, 12}}, {"Jungle/Peak0", {4.8f, -3, 10}}, {"Jungle/Pillar1", {7, -3, 0}},
    {"Jungle/Peak2", {9.5f, -4, 14}},     {"Jungle/Pillar0", {13, -3, 4}},  {"Jungle/Peak0", {16, -3.5f, 8}},
};

/// A locked character is a dark shape, which stands out against a halo. A pale light falls on it from the front,
/// so that its shape and its face still read.
void AddMystery(Node& lock) {
    MeshRenderer& halo = AddSprite(lock, "halo", {0, -0.4f, 7.5f}, 7, Palette::kGold);
    Kit::Spin(halo.Owner(), 16);
    MeshRenderer& light = AddSprite(lock, "glow", kFrontLightPlace, kFrontLightWidth, kFrontLight);
    for (const MaterialPtr& material : light.Materials) material->Blend = BlendMode::Additive;
}

void BuildSlot(Node& slot) {
    AddModel(slot, "Props/Pedestal", Vec3(0), Yaw(160));
    AddModel(slot, "Jungle/Pillar0", {0, -1.8f, 0}, Yaw(160));
    auto& element = slot.Add<PimloShopElement>();
    element.CharacterRoot = slot.AddChild("CharacterRoot");
    element.CharacterRoot->SetLocalRotation(Yaw(160));
    element.Lock = AddSprite(slot, "icon_lock", {0, 0.9f, -2.4f}, 1.3f).Owner();
    AddMystery(*element.Lock);
}

/// A fire stands at either end of the row, where there is no neighbour to show.
void AddBookends(Node& set, Node& row) {
    Node& first = AddModel(set, "Jungle/Torch0", Vec3(0), Yaw(160));
    Node& last = AddModel(set, "Jungle/Torch0", Vec3(0), Yaw(160));
    for (Node* torch : {&first, &last}) torch->SetLocalScale(Vec3(kBookendScale));
    const auto follow = [&](float) {
        const Vec3 start = row.LocalPosition() + kBookendPlace;
        first.SetLocalPosition(start - kAxisX * kSlotSpace);
        last.SetLocalPosition(start + kAxisX * (kSlotSpace * static_cast<float>(row.ChildCount())));
    };
    set.Add<Animator>().AddState("Follow", Clip(1).Looping().Drive(follow));
}

// The selector moves the background against the carousel; in a mirror that becomes a slower drift along with it.
Node& AddBackground(Node& set) {
    Node& mirror = set.AddChild("Mirror");
    mirror.SetLocalScale({-1, 1, 1});
    Node& background = mirror.AddChild("Background");
    for (const float period : {-2.f, -1.f, 0.f}) {
        const Vec3 shift = kAxisX * (period * PimloSelector::kBackgroundPeriod);
        for (const auto& [model, position] : kSkyline) {
            AddModel(background, model, position + shift, kCornerOn, kDecorHaze).SetLocalScale(Vec3(kDecorScale));
        }
    }
    return background;
}

}  // namespace

void BuildSelectorSet(Node& parent, PimloSelector& selector) {
    Templates::Register("CharacterShopElement", BuildSlot);
    Node& set = parent.AddChild("SelectorSet");
    set.SetActive(false);

    Camera& camera = AddCamera(set, {0, 0.4f, 10}, kPitch, 10.5f, Rgb(0x5a3a9c));
    camera.Mist = {.Top = -2.5f, .Depth = 9};
    AddSun(set, Rgb(0xc8b474));
    AddSunburst(set, camera, {0, -0.6f, 21}, 17, Color(Vec3(Palette::kLilac), 0.4f));

    selector.CharacterSelectRoot = set;
    selector.SelectorCamera = camera;
    selector.BGRoot = AddBackground(set);
    selector.CharactersRoot = set.AddChild("Characters");
    AddBookends(set, *selector.CharactersRoot);
    selector.SpaceBetweenCharacters = kSlotSpace;
    selector.TickSound = AddSoundEffect(set, "tick");
}
