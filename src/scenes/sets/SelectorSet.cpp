#include "engine/scene/Templates.h"
#include "scenes/SoundScene.h"
#include "scenes/sets/SetPieces.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/PimloShopElement.h"

using namespace SetPieces;

namespace {

constexpr float kSlotSpace = 4.4f;
constexpr float kPitch = 14;

constexpr float kDecorScale = 0.6f;
constexpr float kDecorHaze = 0.45f;

/// One period of the background. It stands low, where the mist is, and far enough back to show above the carousel.
constexpr std::pair<const char*, Vec3> kSkyline[] = {
    {"Jungle/Peak1", {-4.6f, -4.2f, 12}}, {"Jungle/Peak0", {4.8f, -3, 10}}, {"Jungle/Pillar1", {7, -3, 0}},
    {"Jungle/Peak2", {9.5f, -4, 14}},     {"Jungle/Pillar0", {13, -3, 4}},  {"Jungle/Peak0", {16, -3.5f, 8}},
};

void BuildSlot(Node& slot) {
    AddModel(slot, "Props/Pedestal", Vec3(0), Yaw(160));
    AddModel(slot, "Jungle/Pillar0", {0, -1.8f, 0}, Yaw(160));
    auto& element = slot.Add<PimloShopElement>();
    element.CharacterRoot = slot.AddChild("CharacterRoot");
    element.CharacterRoot->SetLocalRotation(Yaw(160));
    element.Lock = AddSprite(slot, "icon_lock", {0, 0.9f, -2.4f}, 1.3f).Owner();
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
    AddSunburst(set, camera, {0, -0.6f, 21}, 17, Rgb(0xc38af5, 0.4f));

    selector.CharacterSelectRoot = set;
    selector.SelectorCamera = camera;
    selector.BGRoot = AddBackground(set);
    selector.CharactersRoot = set.AddChild("Characters");
    selector.SpaceBetweenCharacters = kSlotSpace;
    selector.TickSound = AddSoundEffect(set, "tick");
}
