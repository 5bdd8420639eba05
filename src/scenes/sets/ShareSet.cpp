/*
 * Builds the scene behind the shareable picture: a runner chased by a boulder on a jungle track,
 * with a logo, a score and a subtitle in front. BuildShareSet makes the inactive node, its script,
 * a camera and a sun, then AddChase and AddCaptions hand the script its roots and texts. The
 * camera has to be in the script before the captions are built, because their canvas takes it from
 * there.
 */
#include "scenes/kit/Kit.h"
#include "scenes/sets/SetPieces.h"
#include "scenes/sets/Sets.h"
#include "ui/screens/SharePhotoScript.h"

using namespace Kit;
using namespace SetPieces;

namespace {

constexpr float kBlock = 3.4f;

/// A stretch of track, along which the hero runs toward the viewer's left with the boulder behind.
void AddChase(Node& set, SharePhotoScript& photo) {
    Node& track = set.AddChild("Track");
    track.SetLocalPose({3.4f, -2.6f, 0}, Yaw(215));
    for (int i = -4; i <= 0; ++i) {
        // The blocks alternate by parity and step back along z from the pillar: index -4 lands at
        // -13.6 and index 0 at 0. A negative odd index leaves -1, so the test compares with 0.
        AddModel(track, i % 2 == 0 ? "Jungle/Block0" : "Jungle/Block1", {0, -kBlock, kBlock * static_cast<float>(i)},
                 kNoRotation);
    }
    AddModel(track, "Jungle/Pillar0", {0, -kBlock, 0}, kNoRotation);

    photo.CharacterRoot = track.AddChild("CharacterRoot");
    photo.CharacterRoot->SetLocalPosition({0, 0.3f, 0.2f});
    photo.BoulderRoot = track.AddChild("BoulderRoot");
    photo.BoulderRoot->SetLocalPose({0, 2, -5.6f}, Euler({20, 0, 0}));
}

void AddCaptions(Node& set, SharePhotoScript& photo) {
    Canvas& canvas = Canvas::AddTo(set.AddChild("Captions"));
    canvas.Camera = photo.Camera;
    canvas.ReferenceSize = {SharePhotoScript::kWidth, SharePhotoScript::kHeight};
    Node& column = Group(canvas.Owner(), "Column", At::Left(42, 0, 960, 1080));
    Icon(column, "logo", At::Top(0, 72, 792, 384));
    photo.Score = Digits(column, "Score", At::Top(0, 660, 960, 300), 20);
    photo.Subtitle =
        Label(column, "Subtitle", "", At::Top(0, 486, 941, 132), kLight.Sized(60).Aligned(TextAnchor::UpperCenter));
}

}  // namespace

SharePhotoScript& BuildShareSet(Node& parent) {
    Node& set = parent.AddChild("ShareSet");
    set.SetActive(false);
    set.Layer = Layers::kShare;
    auto& photo = set.Add<SharePhotoScript>();
    photo.Ambiant = Rgb(0x9aa0b4);

    Camera& camera = AddCamera(set, Vec3(0), 20, 5.2f, Rgb(0x3fb5a8));
    camera.DrawsToScreen = false;
    // The sun and the camera get the same mask, which holds the share layer alone.
    camera.LayerMask = AddSun(set, Rgb(0x877a60)).LayerMask = Layers::Mask(Layers::kShare);
    camera.Mist = {.Top = -4, .Depth = 9};
    photo.Camera = camera;

    AddSunburst(set, camera, {3.6f, -6, 16}, 22, Rgb(0xffffff, 0.3f));
    AddModel(set, "Jungle/Peak0", {-7, -6, 22}, kCornerOn, 0.75f);
    AddModel(set, "Jungle/Peak1", {-1, -8, 24}, kCornerOn, 0.75f);
    AddChase(set, photo);
    AddCaptions(set, photo);
    return photo;
}
