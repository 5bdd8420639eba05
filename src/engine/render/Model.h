#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class Node;

/// A tree of named rigid parts, read from a binary glTF file. Its copies share its meshes and materials.
class Model {
public:
    struct Part {
        std::string Name;
        Vec3 Position{0};
        Quat Rotation = kNoRotation;
        Vec3 Scale{1};
        /// Null for a mere joint.
        MeshPtr Mesh;
        std::vector<MaterialPtr> Materials;
        std::vector<Part> Children;
    };

    static constexpr std::string_view kExtensions[] = {".glb"};

    /// The packaged model of that name, such as "Models/Coin"; null when it is missing or damaged.
    static std::shared_ptr<Model> Load(std::string_view name);
    /// Throws when the bytes are damaged. Of its pictures only the headers are read here; the rest is decoded, and
    /// any damage in it logged, when a picture is first drawn.
    static std::shared_ptr<Model> Decode(ByteView bytes);

    /// Makes a child of `parent` for each top-level part, and so on down.
    void AddTo(Node& parent) const;
    /// As `Load` and `AddTo`; a missing model is logged and adds nothing. Returns `parent`.
    static Node& AddTo(Node& parent, std::string_view name);

    std::vector<Part> Parts;
    std::vector<MaterialPtr> Materials;
};
