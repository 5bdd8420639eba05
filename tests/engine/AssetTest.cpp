/*
 * Loads models, pictures and fonts, both intact and damaged, and checks that each either comes in
 * sound or is refused. Sound data is judged by screenshots, normals, indices and pixel counts.
 * Damaged data is made from packaged files or an embedded picture, and must end in a runtime_error
 * when decoded directly, or in an empty result and a logged error when loaded through Resources.
 */
#include <algorithm>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/crypto/Crypto.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/ui/Font.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

using AssetTest = EngineTest;

Bytes Packaged(const std::string& path) { return ReadFile(Resources::Folder() + '/' + path).value(); }

TEST_F(AssetTest, AModelComesInMirroredWithItsFacesOutward) {
    Node& hero = Model::AddTo(Scene::Root().AddChild("Hero"), "Models/Characters/Pimlo");
    EXPECT_GT(Handle(hero.FindDescendant("ArmR"))->WorldPosition().x, 0) << "it faces +Z, so its right is +X";

    Node& eye = Scene::Root().AddChild("Camera");
    eye.SetLocalPose({0, 1.5f, 0}, Yaw(180));
    eye.Add<Camera>().OrthographicSize = 4;
    Stage::Instance().AmbientLight = kWhite;
    constexpr std::uint32_t kNosePink = 0xff9db0;
    const int fromTheFront = CountPixels(Exhibit(Renderer::Instance().Screenshot(), "lit-model"), kNosePink, 30);
    // The two screenshots differ by the camera's half turn alone, so the lead of 500 pixels shows
    // which way the nose faces.
    eye.SetLocalRotation(kNoRotation);
    EXPECT_GT(fromTheFront, CountPixels(Renderer::Instance().Screenshot(), kNosePink, 30) + 500);
}

// The meshes' light is flat across each triangle, so a model with smooth normals would show facets.
TEST_F(AssetTest, EveryModelHasOneNormalAtTheThreeCornersOfEachTriangle) {
    int models = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Resources::Folder() + "/Models")) {
        if (file.path().extension() != ".glb") continue;
        // Load takes the path below the resource folder without its extension, such as
        // "Models/Props/Coin".
        const std::string name = std::filesystem::relative(file.path(), Resources::Folder()).replace_extension();
        ++models;
        for (const Model::Part& part : Model::Load(name)->Parts) {
            if (!part.Mesh) continue;
            const MeshData& mesh = part.Mesh->Data();
            for (const auto& triangles : mesh.Submeshes) {
                for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                    // at() throws on an index beyond the normals, so a mesh that lacks some fails
                    // here instead of reading outside the vector.
                    const Vec3 normal = mesh.Normals.at(triangles[i]);
                    ASSERT_EQ(mesh.Normals.at(triangles[i + 1]), normal) << name << " " << part.Name;
                    ASSERT_EQ(mesh.Normals.at(triangles[i + 2]), normal) << name << " " << part.Name;
                }
            }
        }
    }
    // Without this, a folder with no models in it would pass.
    EXPECT_GT(models, 50);
}

TEST_F(AssetTest, ReadsAJpegAndRefusesOneThatIsCutShort) {
    const Bytes jpeg = Crypto::FromBase64(
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMU"
        "FRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
        "FBQUFBQUFBT/wAARCAAEAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAABP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAV"
        "AQEBAAAAAAAAAAAAAAAAAAAHCP/EABQRAQAAAAAAAAAAAAAAAAAAAAD/2gAMAwEAAhEDEQA/ACA9SD//2Q==");
    const Bitmap picture = Bitmap::Decode(jpeg);
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(Bitmap::DecodeSize(jpeg), glm::ivec2(8, 4));
    EXPECT_EQ(CountPixels(picture, 0xc86432), 8 * 4);
    // A JPEG closes with a two-byte marker, so losing five bytes takes that and the tail of the
    // picture data.
    EXPECT_THROW(Bitmap::Decode(jpeg.substr(0, jpeg.size() - 5)), std::runtime_error);
}

TEST_F(AssetTest, ADamagedFileIsNamedInAnErrorAndLoadsAsNothing) {
    const TempFolder folder;
    // The packaged files are read before Install puts Resources on the temporary folder, where the
    // loads below look.
    folder.Write("model.glb", Packaged("Models/Props/Coin.glb").substr(0, 300));
    folder.Write("picture.png", Packaged("Sprites/ui.png").substr(0, 300));
    folder.Write("font.bdf", "STARTFONT 2.1\nnonsense");
    Services::Install(std::make_unique<Resources>(folder.Path()));

    // The chain goes on just as long as each load gives nothing, so the three logged errors also
    // prove that all three were tried.
    EXPECT_FALSE(Model::Load("model") || Texture::Load("picture") || Resources::Load<Font>("font"));
    for (const char* file : {"model.glb", "picture.png", "font.bdf"}) EXPECT_EQ(TakeLogged(file), 1) << file;
}

TEST_F(AssetTest, AModelWithAnyDigitChangedLoadsSoundlyOrIsRefused) {
    const Bytes original = Packaged("Models/Props/Coin.glb");
    const size_t endOfJson = original.find("BIN");
    int refused = 0;
    // The search stays within the JSON part of the file, from its first brace to the "BIN" tag of
    // the next chunk. When no digit is left, find_first_of gives npos, which is not below
    // endOfJson and ends the loop.
    for (size_t at = original.find('{'); (at = original.find_first_of("0123456789", at + 1)) < endOfJson;) {
        Bytes damaged = original;
        // One digit replaces another, so the length of the file and of its chunks stays right and
        // the harm is in the values: 24 becomes 94, then 29 in the next round.
        damaged[at] = damaged[at] == '9' ? '1' : '9';
        try {
            const auto model = Model::Decode(damaged);
            for (const Model::Part& part : model->Parts) {
                if (!part.Mesh) continue;
                const MeshData& mesh = part.Mesh->Data();
                // A model that still loads must not have an index that points past its vertices.
                EXPECT_LT(std::ranges::max(mesh.Submeshes.at(0)), mesh.Positions.size());
            }
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Some of the changes must be noticed, or the loop would prove nothing about refusal.
    EXPECT_GT(refused, 10);
}

}  // namespace
