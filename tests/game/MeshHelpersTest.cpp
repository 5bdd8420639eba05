/*
 * Checks two mesh tools by the pictures they produce. The outline tool hangs a shell under a cube,
 * and its thickness is measured by counting pixels of pure colour. The combiner merges a small
 * tree of cubes, and a screenshot from before must equal the one after. Both work under a fresh
 * Root node that the fixture adds to the scene.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/look/MeshCombiner.h"
#include "game/look/OutlineMesh.h"
#include "support/Cube.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

class MeshHelpersTest : public EngineTest {
protected:
    MeshHelpersTest() { Scene::Root().AddChild("Camera").Add<Camera>(); }

    static MaterialPtr Paint(std::string name, std::uint32_t colour, bool lit = true) {
        return std::make_shared<Material>(Material{.Name = std::move(name), .Color = Rgb(colour), .Lit = lit});
    }
    static Node& AddCube(Node& parent, std::string name, Vec3 position, MaterialPtr material) {
        Node& node = parent.AddChild(std::move(name));
        node.SetLocalPosition(position);
        return node.Add<MeshRenderer>(Cube(), std::move(material)).Owner();
    }

    Node& Root = Scene::Root().AddChild("Root");
};

TEST_F(MeshHelpersTest, AnOutlineIsAWeldedShellOfEvenThicknessBehindItsMesh) {
    Node& cube = AddCube(Root, "Cube", Vec3(0), Paint("Red", 0xff0000, false));
    cube.SetLocalScale({4, 2, 1});
    // Its name begins with Outline, and it must get no shell. At a height of 99 it adds no red to
    // the pixels counted below.
    const Node& exempt = AddCube(Root, "OutlineOfMyOwn", {0, 99, 0}, Paint("Red", 0xff0000));
    auto& outline = Root.Add<OutlineMesh>();
    outline.Material = Paint("Ink", 0x0000ff, false);
    // A welded corner pushes out along the diagonal (1, 1, 1) / sqrt(3), so the factor leaves
    // exactly 0.25 on each axis.
    outline.Thickness = 0.25f * std::sqrt(3.f);
    outline.Init(false);
    RunFrames();

    EXPECT_EQ(exempt.ChildCount(), 0u);
    ASSERT_EQ(cube.ChildCount(), 1u) << "the start adds no second shell";
    EXPECT_EQ(cube.Child(0).Name, "Outline_Cube");
    // One position for each corner of the cube; faces with corners of their own would need 24.
    EXPECT_EQ(cube.Child(0).Require<MeshRenderer>().Mesh->Data().Positions.size(), 8u);

    // 96 pixels to a unit.
    const Bitmap picture = Renderer::Instance().Screenshot();
    EXPECT_EQ(CountPixels(picture, 0xff0000), 384 * 192);
    // The shell adds 0.25 units, or 24 pixels, on each side: 384 + 48 by 192 + 48. The cube covers
    // the middle, so its area is taken off.
    EXPECT_EQ(CountPixels(picture, 0x0000ff), 432 * 240 - 384 * 192);
}

TEST_F(MeshHelpersTest, CombiningKeepsThePictureWithOneMeshForEachMaterial) {
    Scene::Root().AddChild("Sun").Add<Light>();
    const MaterialPtr stone = Paint("Stone", 0x808080), moss = Paint("Moss", 0x00ff00),
                      flame = Paint("FlameNoBatch", 0xff0000);
    // Off centre and turned, so that vertices merged without regard to Root's own pose would shift
    // the picture.
    Root.SetLocalPose({0.5f, 0, 0}, Yaw(90));
    Node& group = Root.AddChild("Group");
    AddCube(group, "Plain", {0, 2, 0}, stone).SetLocalRotation(Yaw(45));
    // A negative scale turns the triangles inside out, which the merged mesh has to make up for.
    AddCube(group, "Mirrored", {0, -2, 0}, stone).SetLocalScale({-1, 1, 2});
    Node& solid = AddCube(Root, "Solid", {0, 0, 1.5f}, moss).Add<BoxCollider>().Owner();
    Node& torch = AddCube(Root, "Torch", {0, 0, -1.5f}, flame);
    const Bitmap before = Renderer::Instance().Screenshot();

    std::set<MaterialPtr> materials;
    MeshCombiner::CombineAllChildren(&Root, materials);
    RunFrames();
    EXPECT_TRUE(Renderer::Instance().Screenshot() == before);
    EXPECT_EQ(materials, (std::set{stone, moss, flame}));
    // The emptied group goes, but the node with the collider stays and loses just its renderer.
    EXPECT_FALSE(Root.FindChild("Group") || solid.Get<MeshRenderer>());
    EXPECT_TRUE(torch.Get<MeshRenderer>());
    // One merged mesh for stone, one for moss, and the torch's own renderer.
    EXPECT_EQ(Root.GetAllInChildren<MeshRenderer>().size(), 3u);
}

}  // namespace
