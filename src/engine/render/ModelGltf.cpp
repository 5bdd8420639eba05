/*
 * Decodes a binary glTF file into a Model. The bytes are parsed first; then textures, materials,
 * meshes and finally the node tree are converted, each stage looking up the results of the one
 * before by index. Indices and byte ranges are checked before use, and a failed check throws, so
 * no half-built model is returned. Coordinates change from right-handed to left-handed on the way,
 * which affects positions, normals, rotations and the order of triangle corners.
 */
#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include "engine/render/Model.h"

namespace {

// Bounds the recursion in ReadPart: depths 0 to 63 pass.
constexpr int kDeepestPart = 64;

void Check(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

template <class T>
const T& Element(const std::vector<T>& list, int index) {
    // The signed size lets a negative index compare correctly. tinygltf uses -1 for an absent
    // reference, so a required one that is absent fails here too.
    Check(index >= 0 && index < std::ssize(list), "an index points outside its list");
    return list[index];
}

/// glTF is right-handed; negating X makes it ours.
Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }

tinygltf::Model Parse(ByteView bytes) {
    tinygltf::TinyGLTF parser;
    // Pictures are decoded later, once their place in the buffer has been checked; and a model names no other file.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});

    tinygltf::Model gltf;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
        // The parser may report several lines; only the first is kept.
        throw std::runtime_error("not a binary glTF file: " + error.substr(0, error.find('\n')));
    }
    return gltf;
}

/// Turns a parsed file into a model, trusting none of its numbers.
class GltfReader {
public:
    explicit GltfReader(ByteView bytes) : _gltf(Parse(bytes)), _used(_gltf.nodes.size()) {}

    // The order matters: materials look up textures, shapes look up materials, and parts look up
    // shapes.
    std::shared_ptr<Model> Read() {
        for (const auto& texture : _gltf.textures) _textures.push_back(ReadTexture(texture));
        for (const auto& material : _gltf.materials) _model->Materials.push_back(ReadMaterial(material));
        for (const auto& mesh : _gltf.meshes) _shapes.push_back(ReadShape(mesh));
        // The default scene is -1 when the file names none, and the first scene is then used. A
        // file without scenes throws.
        for (const int root : Element(_gltf.scenes, std::max(_gltf.defaultScene, 0)).nodes) {
            _model->Parts.push_back(ReadPart(root, 0));
        }
        return _model;
    }

private:
    struct Shape {
        MeshPtr Mesh;
        std::vector<MaterialPtr> Materials;
    };

    ByteView ViewBytes(int index) const {
        const auto& view = Element(_gltf.bufferViews, index);
        const auto& buffer = Element(_gltf.buffers, view.buffer).data;
        // Subtracting avoids a sum that could overflow: in a buffer of 100 bytes, offset 60 leaves
        // 40, so a length of 50 fails.
        Check(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
              "a view runs past its buffer");
        // Points into _gltf, so it must not outlive the reader.
        return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
    }

    template <class T>
    std::vector<T> ReadValues(const tinygltf::Accessor& accessor) const {
        const ByteView bytes = ViewBytes(accessor.bufferView);
        // A stride of 0 means that the values are packed tightly. ViewBytes has already checked
        // the index used here.
        const size_t stride = std::max(_gltf.bufferViews[accessor.bufferView].byteStride, sizeof(T));
        // The count must be known to exceed 0 before 1 is taken from it, or it would wrap. The
        // last value needs only its own size, not a full stride: 3 values of 12 bytes at stride 16
        // need 2 * 16 + 12 = 44 bytes.
        Check(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                  accessor.byteOffset + (accessor.count - 1) * stride + sizeof(T) <= bytes.size(),
              "an accessor runs past its view");
        std::vector<T> values(accessor.count);
        for (size_t i = 0; i < values.size(); ++i) {
            // Copied bytewise, as the data need not be aligned for T.
            std::memcpy(&values[i], bytes.data() + accessor.byteOffset + i * stride, sizeof(T));
        }
        return values;
    }

    template <class Vector>
    std::vector<Vector> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        // An absent attribute gives an empty list, which AppendPrimitive fills up for normals and
        // texture coordinates.
        if (found == primitive.attributes.end()) return {};
        const auto& accessor = Element(_gltf.accessors, found->second);
        Check(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT &&
                  tinygltf::GetNumComponentsInType(accessor.type) == Vector::length(),
              "an attribute has the wrong type");
        return ReadValues<Vector>(accessor);
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        const auto widen = [](const auto& values) { return std::vector<std::uint32_t>(values.begin(), values.end()); };
        // Without indices, each three vertices in a row form a triangle.
        if (primitive.indices < 0) {
            std::vector<std::uint32_t> inOrder(vertexCount);
            std::iota(inOrder.begin(), inOrder.end(), 0);
            return inOrder;
        }
        const auto& accessor = Element(_gltf.accessors, primitive.indices);
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return widen(ReadValues<std::uint8_t>(accessor));
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return widen(ReadValues<std::uint16_t>(accessor));
            default: return ReadValues<std::uint32_t>(accessor);
        }
    }

    void AppendPrimitive(MeshData& mesh, const tinygltf::Primitive& primitive) const {
        Check(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        const auto positions = ReadAttribute<Vec3>(primitive, "POSITION");
        auto normals = ReadAttribute<Vec3>(primitive, "NORMAL");
        auto uvs = ReadAttribute<Vec2>(primitive, "TEXCOORD_0");
        // Vertex lists must stay equally long, as one index serves them all. Missing normals point
        // up, and surplus ones are cut off.
        normals.resize(positions.size(), kAxisY);
        uvs.resize(positions.size(), Vec2(0));

        auto indices = ReadIndices(primitive, positions.size());
        // Also keeps i + 2 within the list in the loop that swaps corners.
        Check(indices.size() % 3 == 0, "a triangle is incomplete");
        for (std::uint32_t& index : indices) {
            // Checked against this primitive's own vertices, then moved past those already in the
            // mesh: after a primitive of 4 vertices, index 0 becomes 4. This must happen before
            // the new positions are appended.
            Check(index < positions.size(), "a triangle names a vertex that does not exist");
            index += static_cast<std::uint32_t>(mesh.Positions.size());
        }
        // Mirroring the coordinates along with the handedness leaves the shape looking the same,
        // so its front still runs counter-clockwise, as glTF has it. Swapping two corners makes it
        // clockwise, as MeshData requires: 0, 1, 2 becomes 0, 2, 1.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

        std::ranges::transform(positions, std::back_inserter(mesh.Positions), Mirrored);
        std::ranges::transform(normals, std::back_inserter(mesh.Normals), Mirrored);
        mesh.Uvs.insert(mesh.Uvs.end(), uvs.begin(), uvs.end());
        mesh.Submeshes.push_back(std::move(indices));
    }

    Shape ReadShape(const tinygltf::Mesh& source) const {
        MeshData mesh;
        std::vector<MaterialPtr> materials;
        for (const auto& primitive : source.primitives) {
            AppendPrimitive(mesh, primitive);
            // One material for each submesh, in the same order, because MeshRenderer pairs them by
            // position. A primitive without one gets a fresh default.
            materials.push_back(primitive.material < 0 ? std::make_shared<Material>()
                                                       : Element(_model->Materials, primitive.material));
        }
        return {std::make_shared<Mesh>(std::move(mesh)), std::move(materials)};
    }

    TexturePtr ReadTexture(const tinygltf::Texture& source) const {
        // The bytes are copied, because decoding may happen after the reader and its buffers are
        // gone. A picture that lies outside the file has no view and is refused.
        const auto& image = Element(_gltf.images, source.source);
        // Most models of a scenery wait unseen until a run reaches it.
        auto texture = Texture::DecodeLater(Bytes(ViewBytes(image.bufferView)), image.name);
        texture->Filter = FilterMode::Point;
        texture->Wrap = WrapMode::Repeat;
        texture->KeepsPixels = false;
        return texture;
    }

    MaterialPtr ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->Name = source.name;
        // The colour stays white unless the file gives all four channels.
        if (const auto& c = surface.baseColorFactor; c.size() == 4) material->Color = {c[0], c[1], c[2], c[3]};
        if (const int index = surface.baseColorTexture.index; index >= 0)
            material->MainTexture = Element(_textures, index);
        material->Lit = !source.extensions.contains("KHR_materials_unlit");
        // Every mode but OPAQUE blends, glTF's MASK included.
        material->Blend = source.alphaMode == "OPAQUE" ? BlendMode::Opaque : BlendMode::Alpha;
        return material;
    }

    Model::Part ReadPart(int index, int depth) {
        const auto& node = Element(_gltf.nodes, index);
        // A node seen before has two parents or is its own ancestor. Marking it before its
        // children are read is what ends a cycle.
        Check(!_used[index] && depth < kDeepestPart, "its nodes do not form a tree");
        Check(node.matrix.empty(), "a node must give translation, rotation and scale in place of a matrix");
        _used[index] = true;

        Model::Part part{.Name = node.name};
        if (const auto& t = node.translation; t.size() == 3) part.Position = Mirrored({t[0], t[1], t[2]});
        // glTF stores x, y, z, w, while glm's constructor takes w first. Mirroring X keeps the
        // turn about X and reverses those about Y and Z: (0, 0.6, 0, 0.8) becomes w 0.8, y -0.6.
        // Scale needs no change.
        if (const auto& r = node.rotation; r.size() == 4) part.Rotation = glm::dquat(r[3], r[0], -r[1], -r[2]);
        if (const auto& s = node.scale; s.size() == 3) part.Scale = {s[0], s[1], s[2]};
        if (node.mesh >= 0) {
            const Shape& shape = Element(_shapes, node.mesh);
            part.Mesh = shape.Mesh;
            part.Materials = shape.Materials;
        }
        for (const int child : node.children) part.Children.push_back(ReadPart(child, depth + 1));
        return part;
    }

    // Must be declared before _used, since members are initialised in this order and _used takes
    // its size from it.
    tinygltf::Model _gltf;
    std::vector<bool> _used;
    std::vector<TexturePtr> _textures;
    std::vector<Shape> _shapes;
    std::shared_ptr<Model> _model = std::make_shared<Model>();
};

}  // namespace

// The reader lives only for this call; the model outlasts it through its shared pointer.
std::shared_ptr<Model> Model::Decode(ByteView bytes) { return GltfReader(bytes).Read(); }
