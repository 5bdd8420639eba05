/*
 * Bakes small models from text and checks the geometry, the texture and the binary glTF that come
 * out. The sources pass through one helper that puts the colours r and b in front of them, and
 * single texels are read back by finding the quad under a point. The last test encodes a model and
 * parses the bytes with tinygltf, to see it as a loader would.
 */
#include <tiny_gltf.h>

#include "bake/BakeTest.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/ModelBaker.h"

namespace {

class ModelBakerTest : public BakeTest {
protected:
    // Both colours hold one channel at 0xc8, which is 200, so a texel above or below 200 has been
    // lightened or darkened.
    bake::Model Model(const std::string& text) const {
        return bake::BakeModel(Source("color r c80000  b 0000c8\n" + text));
    }
};

/// The texel that the first node shows at a point of its surface, given in voxels.
bake::Color ColorAt(const bake::Model& model, glm::vec3 point) {
    const bake::ModelNode& node = model.Nodes[0];
    // Vertices are taken in fours, one quad each: corners 1 and 3 are the neighbours of corner 0,
    // and corner 2 lies opposite.
    for (size_t first = 0; first < node.Positions.size(); first += 4) {
        const glm::vec3 origin = node.Positions[first];
        const glm::mat3 axes(node.Positions[first + 1] - origin, node.Positions[first + 3] - origin,
                             node.Normals[first]);
        // The inverse gives the point as shares of the two edges and a distance along the normal,
        // so x and y within 0..1 and z near 0 mean that it lies on this quad.
        const glm::vec3 local = glm::inverse(axes) * (point * bake::kVoxelSize - origin);
        if (glm::abs(local.z) > 0.001f || glm::min(local.x, local.y) < 0 || glm::max(local.x, local.y) > 1) continue;
        const glm::vec2 uv = glm::mix(node.Uvs[first], node.Uvs[first + 2], glm::vec2(local));
        return model.Texture.At(uv * glm::vec2(model.Texture.Size()));
    }
    return {};
}

// Goes by the buffer view alone, so it holds only for data in buffer 0, tightly packed, whose
// accessor adds no offset of its own.
template <typename T>
const T* Items(const tinygltf::Model& file, int accessor) {
    return reinterpret_cast<const T*>(
        &file.buffers[0].data[file.bufferViews[file.accessors[accessor].bufferView].byteOffset]);
}

TEST_F(ModelBakerTest, OnlyStepsInTheSeenSurfaceCostTriangles) {
    // A whole box has 6 faces of 2 triangles, 12 in all, and neither bricks nor a change of colour
    // adds to that. Cutting a quarter away leaves two L-shaped ends of 4 triangles and six
    // rectangles of 2, which makes 20.
    const std::pair<std::string, size_t> cases[] = {
        {"bricks wall 4 2 r b\nbox wall 0..16 0..16 0..16", 12},
        {"box r 0..2 0..4 0..4\nbox b 2..40 0..4 0..4", 12},
        {"box r 0..4 0..4 0..4\nbox air 0..4 2..4 2..4", 20},
        {"seen above\nbox r 0..4 0..4 0..4", 10},
        {"seen front\nbox r 0..4 0..4 0..4", 6},
        {"spike r 0..4 0..4 0..4", 4},
    };
    for (const auto& [text, triangles] : cases) EXPECT_EQ(Model(text).Nodes[0].Indices.size() / 3, triangles) << text;
}

TEST_F(ModelBakerTest, AStampReadsFromOutsideAndMarksOnlyItsOwnSide) {
    const bake::Model model = Model("shading 0 0\nbox r -2..2 0..2 0..2\nstamp front -2..2 0..2 0..9\n|b...\n|....");
    // Seen from the front, +X is on the left.
    EXPECT_EQ(ColorAt(model, {1.5f, 1.5f, 2}).B, 200);
    EXPECT_EQ(ColorAt(model, {-1.5f, 1.5f, 2}).R, 200);
    EXPECT_EQ(ColorAt(model, {1.5f, 0.5f, 2}).R, 200);
    // This point is on the top, within the stamp's depth of 0..9, and stays red because the stamp
    // faces front.
    EXPECT_EQ(ColorAt(model, {1.5f, 2, 1.5f}).R, 200);
}

TEST_F(ModelBakerTest, CornersDarkenAndEdgesLightenButGlowStaysAsItIs) {
    const std::string step = "box r 0..9 0..1 0..9\nbox r 0..9 1..5 0..1\n";
    const bake::Model model = Model(step);
    // The wall fills z 0..1, so z 1.5 lies in the corner at its foot, 5.5 on open floor and 8.5
    // beside the outer edge.
    EXPECT_LT(ColorAt(model, {4.5f, 1, 1.5f}).R, 200);
    EXPECT_EQ(ColorAt(model, {4.5f, 1, 5.5f}).R, 200);
    EXPECT_GT(ColorAt(model, {4.5f, 1, 8.5f}).R, 200);
    EXPECT_EQ(ColorAt(Model("color r c8000000\n" + step), {4.5f, 1, 1.5f}), (bake::Color{200, 0, 0, 0}));
}

TEST_F(ModelBakerTest, TheFileIsRightHandedWithPartsAtTheirJoints) {
    const std::string bytes = bake::EncodeGlb(Model("part Body 0 2 0\npart Arm 4 6 0 Body: box r 4..6 3..6 0..1"));
    tinygltf::Model file;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, nullptr,
                                                          reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        << error;

    ASSERT_EQ(file.scenes[0].nodes.size(), 1u);
    const tinygltf::Node& arm = file.nodes[file.nodes[file.scenes[0].nodes[0]].children.at(0)];
    EXPECT_EQ(arm.name, "Arm");
    // X changes sign on export. The arm's height is relative to its parent: joint 6 less the
    // body's 2 gives 4.
    EXPECT_NEAR(arm.translation[0], -4 * bake::kVoxelSize, 1e-5);
    EXPECT_NEAR(arm.translation[1], 4 * bake::kVoxelSize, 1e-5);

    const tinygltf::Primitive& mesh = file.meshes[arm.mesh].primitives[0];
    const auto* positions = Items<glm::vec3>(file, mesh.attributes.at("POSITION"));
    const auto* normals = Items<glm::vec3>(file, mesh.attributes.at("NORMAL"));
    // Relative to the joint at 4 6 0 the box spans 0..2, -3..0 and 0..1. Its middle is 1, -1.5,
    // 0.5, and X is then negated.
    const glm::vec3 middle = glm::vec3(-1, -1.5f, 0.5f) * bake::kVoxelSize;
    for (size_t first = 0; first < file.accessors[mesh.indices].count; first += 3) {
        const uint16_t* corner = Items<uint16_t>(file, mesh.indices) + first;
        const glm::vec3 origin = positions[corner[0]];
        const glm::vec3 winding = glm::cross(positions[corner[1]] - origin, positions[corner[2]] - origin);
        EXPECT_GT(glm::dot(winding, normals[corner[0]]), 0);
        EXPECT_GT(glm::dot(origin - middle, normals[corner[0]]), 0);
    }
}

}  // namespace
