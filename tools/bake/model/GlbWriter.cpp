/*
 * Builds a glTF model in memory and has tinygltf write it out as one binary string. The vertex
 * data, the indices and the PNG texture all go into a single buffer, each as a view that an
 * accessor or the image refers to by index. There is one material, so every mesh uses number 0.
 * Nodes keep the order of the source model, so a parent's index there is valid here too.
 */
#include "bake/model/GlbWriter.h"

#include <algorithm>
#include <span>
#include <sstream>

#include <tiny_gltf.h>

namespace bake {
namespace {

constexpr glm::vec3 kMirror(-1, 1, 1);
constexpr size_t kAlignment = 4;

template <typename T>
int Append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

std::vector<double> Numbers(glm::vec3 vector) { return {vector.x, vector.y, vector.z}; }

std::vector<glm::vec3> Mirrored(std::vector<glm::vec3> vectors) {
    for (glm::vec3& vector : vectors) vector *= kMirror;
    return vectors;
}

template <typename Container>
int AddView(tinygltf::Model& file, const Container& items, int target) {
    std::vector<unsigned char>& data = file.buffers[0].data;
    const auto bytes = std::as_bytes(std::span(items));
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    view.target = target;
    for (const std::byte byte : bytes) data.push_back(std::to_integer<unsigned char>(byte));
    // Padding keeps the next view on a multiple of four, which float data needs: after 6 bytes of
    // indices the buffer grows to 8, while byteLength stays 6.
    data.resize((data.size() + kAlignment - 1) / kAlignment * kAlignment);
    return Append(file.bufferViews, view);
}

// The type also decides the component format: scalars are written as 16-bit indices and vectors as
// floats, so items of another element type would be misread.
template <typename T>
int AddAccessor(tinygltf::Model& file, const std::vector<T>& items, int type) {
    const bool indices = type == TINYGLTF_TYPE_SCALAR;
    tinygltf::Accessor accessor;
    accessor.bufferView =
        AddView(file, items, indices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER);
    accessor.componentType = indices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = items.size();
    accessor.type = type;
    return Append(file.accessors, accessor);
}

// glTF requires the bounds of positions. They start from the first one, so the list must not be
// empty; EncodeGlb asks for a mesh only when the node has indices.
int AddPositions(tinygltf::Model& file, const std::vector<glm::vec3>& positions) {
    glm::vec3 least = positions[0];
    glm::vec3 most = positions[0];
    for (const glm::vec3 position : positions) {
        least = glm::min(least, position);
        most = glm::max(most, position);
    }
    const int index = AddAccessor(file, positions, TINYGLTF_TYPE_VEC3);
    file.accessors[index].minValues = Numbers(least);
    file.accessors[index].maxValues = Numbers(most);
    return index;
}

int AddMesh(tinygltf::Model& file, const ModelNode& node) {
    // Mirroring turns every triangle inside out; reading them backward turns them back.
    const std::vector<uint16_t> indices(node.Indices.rbegin(), node.Indices.rend());
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = AddPositions(file, Mirrored(node.Positions));
    primitive.attributes["NORMAL"] = AddAccessor(file, Mirrored(node.Normals), TINYGLTF_TYPE_VEC3);
    primitive.attributes["TEXCOORD_0"] = AddAccessor(file, node.Uvs, TINYGLTF_TYPE_VEC2);
    primitive.indices = AddAccessor(file, indices, TINYGLTF_TYPE_SCALAR);
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;

    tinygltf::Mesh mesh;
    mesh.name = node.Name;
    mesh.primitives.push_back(primitive);
    return Append(file.meshes, mesh);
}

void AddMaterial(tinygltf::Model& file, const Image& pixels) {
    tinygltf::Image image;
    // A target of 0 leaves the view without one, as it holds neither vertices nor indices.
    image.bufferView = AddView(file, pixels.EncodePng(), 0);
    image.mimeType = "image/png";

    tinygltf::Sampler sampler;
    sampler.minFilter = sampler.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
    sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;

    tinygltf::Texture texture;
    texture.source = Append(file.images, image);
    texture.sampler = Append(file.samplers, sampler);

    tinygltf::Material material;
    material.name = "Voxels";
    material.pbrMetallicRoughness.baseColorTexture.index = Append(file.textures, texture);
    // The format's default is 1, which would render the voxels as metal.
    material.pbrMetallicRoughness.metallicFactor = 0;
    file.materials.push_back(material);
}

}  // namespace

std::string EncodeGlb(const Model& model) {
    tinygltf::Model file;
    file.asset.generator = "pimlo-bake";
    // AddView writes to buffers[0], so it has to exist before the first view.
    file.buffers.emplace_back();
    file.defaultScene = Append(file.scenes, {});
    AddMaterial(file, model.Texture);

    for (const ModelNode& source : model.Nodes) {
        tinygltf::Node node;
        node.name = source.Name;
        node.translation = Numbers(source.Offset * kMirror);
        if (!source.Indices.empty()) node.mesh = AddMesh(file, source);
        // The parent's node must already be in the list, because its children are extended right
        // here; this is why parents come first. A node without a parent goes into the scene's own
        // list.
        const int index = Append(file.nodes, node);
        (source.Parent ? file.nodes[*source.Parent].children : file.scenes[0].nodes).push_back(index);
    }

    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true)) {
        throw std::runtime_error("cannot encode the model");
    }
    return stream.str();
}

}  // namespace bake
