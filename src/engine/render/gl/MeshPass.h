#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshView.h"
#include "engine/render/gl/GlDevice.h"

/// Collects the meshes of one view, culls and sorts them, and draws each run of equal ones in one instanced call.
class MeshPass {
public:
    explicit MeshPass(GlDevice& device);

    void Begin(const MeshView& view);
    /// Meshes added with one `sortPoint` (in world space) stay together in the order of their adding.
    void Add(const Mesh& mesh, std::size_t submesh, const Material& material, const Mat4& toWorld,
             const Color& tint = {1, 1, 1, 1}, const Vec3* sortPoint = nullptr);
    void Draw();

    const MeshView& View() const { return _view; }

private:
    struct Instance {
        Vec4 Rows[3];
        Vec4 Colour;
        /// Boost, lit, misted, haze.
        Vec4 Shading;
    };
    /// Instances with equal states share a call. The device's names order them, so every run draws alike.
    struct State {
        int Queue;
        BlendMode Blend;
        unsigned TextureName, MeshName, Submesh;
        bool Mirrored;

        auto operator<=>(const State&) const = default;
    };
    struct Item {
        MeshPass::State State;
        float Depth;
        std::uint32_t Index;
        const ::Mesh* Mesh;
        const ::Texture* Texture;
    };
    /// A run of items with one state, in `_items` from `First` to `End`.
    struct Run {
        int Queue;
        bool Blended;
        bool Plain;
        float Depth;
        std::size_t First, End;
    };
    struct Program {
        Program(const GlDevice& device, const char* fragmentSource, bool textured);

        GpuName Name;
        int ToClip, Ambient, LightColor, TowardLight, MistColor, MistRamps, Cover;
    };

    static bool DrawnBefore(const Item& a, const Item& b);
    void PutNearRunsFirst();
    void Upload(const Mesh& mesh) const;
    const Program& ProgramFor(const Item& item) const;
    void Use(const Program& program, BlendMode blend) const;
    void DrawRun(std::size_t first, std::size_t count);

    GlDevice& _device;
    Program _opaque;
    Program _untexturedOpaque;
    Program _blended;
    GpuName _instanceBuffer;
    const Texture* _white;
    MeshView _view;
    std::vector<Item> _items;
    std::vector<Item> _reordered;
    std::vector<Run> _runs;
    std::vector<Instance> _instances;
    std::vector<Instance> _sorted;
};
