/*
 * Renders small scenes and checks single pixels, whole pictures and draw statistics. The fixture
 * sets up a square screen, a camera and white ambient light; the tests add cubes, lights, mist or
 * particles below one World node, take a screenshot and look up pixels by world position.
 * Statistics describe the latest drawing, so they are read after a shot and before the next one.
 * Other tests cover how textures keep, drop and restore their pixels between shots, and how
 * pictures are encoded and decoded.
 */
#include <string_view>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "support/Cube.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

constexpr std::uint32_t kSky = 0x204060;

/// A camera at the origin that shows ten pixels to a unit, from -5 to 5 on both axes.
class RenderTest : public EngineTest {
protected:
    // White ambient light shows a material in its own colour, so tests without a sun can compare
    // with plain colours.
    RenderTest() {
        Screen::Instance() = {100, 100};
        Eye.Background = Rgb(kSky);
        Stage::Instance().AmbientLight = kWhite;
    }

    // Each cube gets a material of its own, so changing one later leaves the others alone. The
    // position is local to World, and a test that needs a box rather than a cube overwrites the
    // scale afterwards.
    MeshRenderer& AddCube(Vec3 position, Material material, float size = 2) {
        Node& node = World.AddChild("Cube");
        node.SetLocalPosition(position);
        node.SetLocalScale(Vec3(size));
        return node.Add<MeshRenderer>(Cube(), std::make_shared<Material>(std::move(material)));
    }

    static Bitmap Shoot() { return Renderer::Instance().Screenshot(); }
    // Turns a world position into a pixel, with rows counted downward: (-3.2, 0) is column 18, row
    // 50. It holds only for the fixture's camera, unrotated and at the origin, and for positions
    // inside the view; 5 on the x axis would already be column 100, one past the edge.
    static Color32 At(const Bitmap& picture, float x, float y) {
        return picture.At(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
    }

    Node& World = Scene::Root().AddChild("World");
    Camera& Eye = World.AddChild("Camera").Add<Camera>();
};

TEST_F(RenderTest, LightsEachFaceByItsAngleAndLetsMaskedTexelsGlow) {
    // Ambient light gives about a quarter and the sun a half. The sun shines squarely on the left
    // face of a cube turned by 45 degrees, which gets three quarters (0xff becomes 0xbf), and only
    // grazes the right face, which is left with the quarter (0x40).
    Stage::Instance().AmbientLight = Rgb(0x404040);
    Node& sun = World.AddChild("Sun");
    sun.SetLocalRotation(Yaw(45));
    sun.Add<Light>().Intensity = 0.5f;
    AddCube({-2.5f, 0, 0}, {.Color = Rgb(0xff8000)}).Owner().SetLocalRotation(Yaw(45));
    // An alpha of 0 in the texture marks the texel as glowing, so it shows full green whatever the
    // light.
    const auto glowing = std::make_shared<Texture>(Bitmap(1, 1, {0, 255, 0, 0}));
    AddCube({2.5f, 0, 0}, {.MainTexture = glowing});
    // The pixel checked is on the face the sun misses: 0x40 of ambient light, doubled to 0x80.
    AddCube({0, 3, 0}, {.Boost = 2}).Owner().SetLocalRotation(Yaw(45));

    const Bitmap picture = Exhibit(Shoot(), "lit-cubes");
    EXPECT_TRUE(Shows(At(picture, -3.2f, 0), 0xbf6000)) << "toward the sun";
    EXPECT_TRUE(Shows(At(picture, -1.8f, 0), 0x402000)) << "ambient alone";
    EXPECT_TRUE(Shows(At(picture, 2.5f, 0), 0x00ff00)) << "glow";
    EXPECT_TRUE(Shows(At(picture, 0.7f, 3), 0x808080)) << "boost";
    EXPECT_TRUE(Shows(At(picture, 0, -3), kSky));
}

TEST_F(RenderTest, MistThickensWithDepthAndTowardTheBottomOfTheView) {
    // Mist starts at height 4 and is full 4 units lower: none at 4.5, (4 - 2) / 4 = half at 2, and
    // full at -1.
    Eye.Mist = {.Material = std::make_shared<Material>(Material{.Color = kBlack}), .Top = 4, .Depth = 4};
    AddCube({-2.5f, 0, 0}, {}).Owner().SetLocalScale({2, 10, 2});
    AddCube({2.5f, 0, 0}, {.Misted = false}).Owner().SetLocalScale({2, 10, 2});
    Bitmap picture = Shoot();
    EXPECT_TRUE(Shows(At(picture, -2.5f, 4.5f), 0xffffff));
    EXPECT_TRUE(Shows(At(picture, -2.5f, 2), 0x808080, 5));
    EXPECT_TRUE(Shows(At(picture, -2.5f, -1), 0x000000));
    EXPECT_TRUE(Shows(At(picture, 2.5f, -1), 0xffffff));

    // With no depth, only the band is left. It is a share of the view's height: 0.4 of 10 units
    // reaches from -5 up to -1, so -3 is half misted and 0 is clear.
    Eye.Mist.Depth = 0;
    Eye.Mist.Band = 0.4f;
    picture = Shoot();
    EXPECT_TRUE(Shows(At(picture, -2.5f, 0), 0xffffff));
    EXPECT_TRUE(Shows(At(picture, -2.5f, -3), 0x808080, 5));
}

TEST_F(RenderTest, MistThickensTowardTheHorizonAndWhatItHidesIsNotDrawn) {
    Eye.Owner().SetLocalPose(Vec3(0), Euler({30, 0, 0}));
    // Mist is full at a distance of 6 and begins 4 units nearer, at 2. The view heights 0.5, 2 and
    // 3.5 checked below are distances of 1, 4 and 7, hence clear, half and full.
    Eye.Mist = {.Material = std::make_shared<Material>(Material{.Color = kBlack}), .Horizon = 6, .HorizonFade = 4};
    // The top of this slab lies at height 0, level with the camera, as the distances below
    // require.
    AddCube({0, -0.5f, 0}, {}).Owner().SetLocalScale({2, 1, 18});
    // Begins at a distance of 7.5, wholly behind full mist. It would otherwise be in view, so the
    // count of 12 triangles, the slab's alone, proves that it was skipped.
    AddCube({3, 0, 8}, {}, 1);

    // On the level of the camera, a point stands half as high in the view as it is far.
    const Bitmap picture = Shoot();
    EXPECT_TRUE(Shows(At(picture, 0, 0.5f), 0xffffff));
    EXPECT_TRUE(Shows(At(picture, 0, 2), 0x808080, 10));
    EXPECT_TRUE(Shows(At(picture, 0, 3.5f), 0x000000));
    EXPECT_EQ(Renderer::Instance().Stats().Triangles, 12);
}

TEST_F(RenderTest, DrawsEqualMeshesInOneCallAndSkipsWhatIsOutOfViewOrOnAnotherLayer) {
    // The view ends at 5, so cubes 0 to 5 are at least partly visible, the last from 4.5 on. That
    // makes 6 times 12 triangles, and their different colours must not split the one draw call.
    for (int i = 0; i < 40; ++i) AddCube({static_cast<float>(i), 0, 0}, {.Color = Rgb(0x010101 * i)}, 1);
    AddCube({0, 3, 0}, {}).Owner().Layer = Layers::kShare;

    EXPECT_TRUE(Shows(At(Shoot(), 0, 3), kSky));
    EXPECT_EQ(Renderer::Instance().Stats().DrawCalls, 1);
    EXPECT_EQ(Renderer::Instance().Stats().Triangles, 6 * 12);
}

TEST_F(RenderTest, ASoftwareDriverIsHandedTheWindowsNearestRunsFirstAndTheRestKeepsToTheirDepths) {
    // The test's window is one pixel, the bottom left one of the screen.
    const auto drawWindow = [] {
        Renderer::Instance().DrawToWindow({{0, 0}, {100, 100}}, {100, 100});
        // OpenGL counts rows from the bottom, so (0, 0) is the bottom left pixel, which shows the
        // world near (-5, -5).
        std::uint8_t pixel[4] = {};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return Color32{pixel[0], pixel[1], pixel[2], 255};
    };
    // A separate texture for each cube keeps the cubes from being joined into one run. The alpha
    // of 255 keeps them from glowing.
    const auto plain = [](std::uint8_t red, std::uint8_t blue) {
        return std::make_shared<Texture>(Bitmap(1, 1, {red, 0, blue, 255}));
    };
    // The nearest of the solid cubes: its front is at -0.5, while the next one added below starts
    // at 0.5.
    AddCube({-4.5f, -4.5f, 0}, {.MainTexture = plain(0, 255)}, 1);
    EXPECT_TRUE(Shows(drawWindow(), 0x0000ff));
    if (std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).find("llvmpipe") ==
        std::string_view::npos) {
        GTEST_SKIP() << "a GPU is handed the whole frame";
    }
    EXPECT_EQ(Renderer::Instance().Stats().HandOvers, 0) << "one run is the whole frame";

    // Thirteen runs, each behind the one before, and a blended one in front of all.
    for (std::uint8_t i = 1; i < 12; ++i) AddCube({-4, -4, 2.f * i}, {.MainTexture = plain(20 * i, 0)}, 3);
    // Half red over the blue cube gives 0x800080. Red from one of the cubes behind would show here
    // if the later part ignored the depths of the first.
    AddCube({-4, -4, -1}, {.Color = Rgb(0xff0000, 0.5f), .Blend = BlendMode::Alpha}, 2);
    EXPECT_TRUE(Shows(drawWindow(), 0x800080)) << "what came after the first part hid behind it, and blended over it";
    EXPECT_EQ(Renderer::Instance().Stats().HandOvers, 1);

    Shoot();
    EXPECT_EQ(Renderer::Instance().Stats().HandOvers, 0) << "a texture is drawn whole";
}

TEST_F(RenderTest, BlendsFromFarToNearUnlessAQueueSaysOtherwise) {
    // The near cube is added first, so drawing in the order of creation would leave pure blue.
    auto& near = AddCube({0, 0, 0}, {.Color = Rgb(0xff0000, 0.5f), .Blend = BlendMode::Alpha});
    AddCube({0, 0, 5}, {.Color = Rgb(0x0000ff), .Blend = BlendMode::Alpha});
    AddCube({3, 0, 0}, {.Color = Rgb(0x101010), .Blend = BlendMode::Additive});
    EXPECT_TRUE(Shows(At(Shoot(), 0, 0), 0x800080));
    EXPECT_TRUE(Shows(At(Shoot(), 3, 0), kSky + 0x101010));

    // A lower queue draws the near cube before the far one. The far one is opaque blue and covers
    // it, which also shows that a blended cube does not hide what is drawn later behind it.
    near.Materials[0]->RenderQueue = Material::kBlendedQueue - 1;
    EXPECT_TRUE(Shows(At(Shoot(), 0, 0), 0x0000ff));
}

TEST_F(RenderTest, ShowsTheSamePictureFarFromTheOriginAndThroughAMirror) {
    Eye.Owner().SetLocalRotation(Euler({30, 45, 0}));
    World.AddChild("Sun").Add<Light>();
    Stage::Instance().AmbientLight = Rgb(0x404040);
    Node& cube = AddCube({1, 0, 2}, {}, 3).Owner();
    const Bitmap atHome = Shoot();

    // Camera, sun and cube hang below World and move together, so the picture must stay equal to
    // the last bit. At 30,000 a float moves in steps of about 0.002, so errors from large
    // coordinates could easily show.
    World.SetLocalPosition({30'000, -2'000, 30'000});
    EXPECT_TRUE(Shoot() == atHome);
    // A negative scale turns the winding of the triangles around. The cube is symmetric, so the
    // picture stays the same only if culling and lighting allow for that.
    cube.SetLocalScale({-3, 3, 3});
    EXPECT_TRUE(Shoot() == atHome);
}

TEST_F(RenderTest, NarrowScreensKeepTheWidthOfNineBySixteen) {
    // The size is half the height: 32 units high and 18 wide at 9:16, so (9, 8) is the right edge
    // at three quarters. The narrower screen keeps the 18 and grows to 40 high; the wider one
    // keeps the 32 and grows to 24 wide.
    Eye.OrthographicSize = 16;
    Screen::Instance() = {900, 1600};
    EXPECT_TRUE(Near(Eye.WorldToViewport({9, 8, 3}), {1, 0.75f, 3}));
    Screen::Instance() = {900, 2000};
    EXPECT_TRUE(Near(Eye.WorldToViewport({9, 10, 3}), {1, 0.75f, 3}));
    Screen::Instance() = {1200, 1600};
    EXPECT_TRUE(Near(Eye.WorldToViewport({12, 8, 3}), {1, 0.75f, 3}));
}

TEST_F(RenderTest, ParticlesFollowTheirRateAndStayBehindInWorldSpace) {
    auto& sparks = World.AddChild("Sparks").Add<ParticleSystem>();
    sparks.SimulationSpace = ParticleSystem::Space::World;
    sparks.Rate = 20;
    sparks.Lifetime = {2.05f, 2.05f};
    sparks.Size = {1, 1};
    sparks.ColorOverLife = {{0, Rgb(0xffff00)}};
    // Far longer than one lifetime, so births and deaths balance at about 20 * 2.05 = 41
    // particles.
    sparks.FastForward(10);
    EXPECT_NEAR(sparks.Count(), 42, 2);

    sparks.Emitting = false;
    // In world space the particles already born stay at the origin while their node moves away.
    sparks.Owner().SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(Shows(At(Shoot(), 0, 0), 0xffff00));
    EXPECT_EQ(Renderer::Instance().Stats().DrawCalls, 1);
    // Slightly longer than a lifetime, so even the last particle born is gone.
    RunFor(2.1);
    EXPECT_EQ(sparks.Count(), 0u);
}

TEST_F(RenderTest, APictureThatLetsItsPixelsGoReadsThemBackFromTheDeviceAndKeepsThemOnceEdited) {
    Bitmap pixels(3, 2, {10, 20, 30, 40});
    // One odd pixel in a corner reveals flipped rows or columns and swapped channels.
    pixels.At(2, 1) = {255, 0, 128, 255};
    const auto texture = std::make_shared<Texture>(pixels, "", FilterMode::Point);
    // Has to be set before the first shot, which uploads the picture and then lets its pixels go.
    texture->KeepsPixels = false;
    AddCube({0, 0, 0}, {.MainTexture = texture});
    Shoot();
    EXPECT_EQ(texture->Size(), Vec2(3, 2));
    EXPECT_TRUE(texture->Pixels() == pixels);

    // Editing makes the copy in memory the one that counts, so it has to survive the next upload;
    // the flag turns itself back on.
    texture->EditPixels().At(0, 0) = {1, 2, 3, 4};
    Shoot();
    EXPECT_EQ(texture->Pixels().At(0, 0), (Color32{1, 2, 3, 4})) << "an edited picture keeps its pixels";
    EXPECT_TRUE(texture->KeepsPixels);
}

TEST_F(RenderTest, APictureDecodedLaterHasItsSizeAtOnceAndItsPixelsWhenDrawnOrBlankWhenDamagedWithin) {
    const Bytes png = Bitmap(3, 2, {0, 255, 0, 0}).EncodePng();
    const auto texture = Texture::DecodeLater(png, "glow");
    texture->KeepsPixels = false;
    // The cut takes more than the 12 bytes of a PNG's closing chunk but leaves the header. The
    // size can still be read at once, and the damage is only noticed when the picture is drawn.
    const auto damaged = Texture::DecodeLater(png.substr(0, png.size() - 20), "cut");
    EXPECT_EQ(texture->Size(), Vec2(3, 2));
    EXPECT_EQ(damaged->Size(), Vec2(3, 2));

    AddCube({-2.5f, 0, 0}, {.MainTexture = texture});
    AddCube({2.5f, 0, 0}, {.MainTexture = damaged});
    const Bitmap picture = Shoot();
    EXPECT_TRUE(Shows(At(picture, -2.5f, 0), 0x00ff00));
    EXPECT_TRUE(Shows(At(picture, 2.5f, 0), 0x000000)) << "blank";
    EXPECT_EQ(TakeLogged("The picture cut is damaged"), 1);
    EXPECT_TRUE(texture->Pixels() == Bitmap(3, 2, {0, 255, 0, 0}));

    // Twelve bytes end before the size in a PNG's header, so this fails at once instead of when
    // drawn.
    EXPECT_THROW(Texture::DecodeLater(png.substr(0, 12)), std::runtime_error);
    EXPECT_THROW(Texture::DecodeLater(Bytes("GIF89a")), std::runtime_error);
}

TEST_F(RenderTest, APictureDecodedLaterLeavesTheDeviceWhenUnloadedAndComesBackWhenNextDrawn) {
    const auto later = Texture::DecodeLater(Bitmap(2, 2, {0, 255, 0, 0}).EncodePng());
    later->KeepsPixels = false;
    const auto kept = std::make_shared<Texture>(Bitmap(2, 2, {0, 0, 255, 0}));
    AddCube({-2.5f, 0, 0}, {.MainTexture = later});
    AddCube({2.5f, 0, 0}, {.MainTexture = kept});
    // Puts both pictures on the device; without it, a native name of 0 below would prove nothing.
    Shoot();

    // The first picture can be decoded again from its PNG, so it may go. The second has no such
    // source, and unloading must leave it in place.
    later->Unload();
    kept->Unload();
    EXPECT_EQ(later->NativeName(), 0u);
    EXPECT_NE(kept->NativeName(), 0u) << "a picture with no file to go back to stays";
    EXPECT_EQ(later->Size(), Vec2(2, 2));
    const Bitmap picture = Shoot();
    EXPECT_TRUE(Shows(At(picture, -2.5f, 0), 0x00ff00));
    EXPECT_TRUE(Shows(At(picture, 2.5f, 0), 0x0000ff));
    EXPECT_NE(later->NativeName(), 0u);
}

TEST_F(RenderTest, PicturesSurviveEncodingAndDamagedOnesAreRefused) {
    Bitmap picture(3, 2, {10, 20, 30, 40});
    picture.At(2, 1) = {255, 0, 128, 255};
    const Bytes png = picture.EncodePng();
    EXPECT_TRUE(Bitmap::Decode(png) == picture);
    EXPECT_EQ(Bitmap::DecodeSize(png), glm::ivec2(3, 2));

    for (const Bytes& damaged :
         {Bytes(), Bytes("GIF89a"), png.substr(0, png.size() - 20), Bytes("\xFF\xD8\xFF\xE0junk")}) {
        EXPECT_THROW(Bitmap::Decode(damaged), std::runtime_error);
    }
    // The limit holds for a blank bitmap too, not only for decoded ones.
    EXPECT_THROW(Bitmap(Bitmap::kMaxSide + 1, 1), std::runtime_error);
}

}  // namespace
