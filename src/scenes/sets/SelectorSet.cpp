#include "engine/scene/Templates.h"
#include "scenes/SoundScene.h"
#include "scenes/sets/SetPieces.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/PimloShopElement.h"

using namespace SetPieces;

namespace {

constexpr float kSlotSpace = 4.2f;
constexpr float kPitch = 14;

struct Decor {
    const char* Model;
    Vec3 Position;
    float Haze;
};

/// One period of the background.
constexpr Decor kSkyline[] = {
    {"Jungle/Peak1", {-4.6f, 3.5f, 4}, 0.72f},   {"Jungle/Torch0", {4.6f, -1.4f, -4}, 0.5f},
    {"Jungle/Peak0", {8.5f, 4.5f, 6}, 0.76f},    {"Jungle/Peak2", {14, 2, 5}, 0.74f},
    {"Jungle/Torch1", {11.5f, -2.4f, -4}, 0.5f}, {"Jungle/Pillar1", {1, -1.5f, 8}, 0.8f},
};

void BuildSlot(Node& slot) {
    AddModel(slot, "Props/Pedestal", Vec3(0), Yaw(160));
    AddModel(slot, "Jungle/Pillar0", {0, -1.8f, 0}, Yaw(160));
    auto& element = slot.Add<PimloShopElement>();
    element.CharacterRoot = slot.AddChild("CharacterRoot");
    element.CharacterRoot->SetLocalRotation(Yaw(160));
    element.Lock = AddSprite(slot, "icon_lock", {0, 1.5f, -2.4f}, 1.6f).Owner();
}

// The selector moves the background against the carousel; in a mirror that becomes a slower drift along with it.
Node& AddBackground(Node& set) {
    Node& mirror = set.AddChild("Mirror");
    mirror.SetLocalScale({-1, 1, 1});
    Node& background = mirror.AddChild("Background");
    for (const float period : {-2.f, -1.f, 0.f}) {
        const Vec3 shift = kAxisX * (period * PimloSelector::kBackgroundPeriod);
        for (const Decor& decor : kSkyline)
            AddModel(background, decor.Model, decor.Position + shift, kCornerOn, decor.Haze);
    }
    return background;
}

}  // namespace

void BuildSelectorSet(Node& parent, PimloSelector& selector) {
    Templates::Register("CharacterShopElement", BuildSlot);
    Node& set = parent.AddChild("SelectorSet");
    set.SetActive(false);

    Camera& camera = AddCamera(set, {0, 1, 10}, kPitch, 10, Rgb(0x5a3a9c));
    camera.Mist = {.Top = -2, .Depth = 7};
    AddSun(set, Rgb(0xc8b474));
    AddSunburst(set, camera, {0, -0.6f, 21}, 17, Rgb(0xc38af5, 0.4f));

    selector.CharacterSelectRoot = set;
    selector.SelectorCamera = camera;
    selector.BGRoot = AddBackground(set);
    selector.CharactersRoot = set.AddChild("Characters");
    selector.SpaceBetweenCharacters = kSlotSpace;
    selector.TickSound = AddSoundEffect(set, "tick");
}
