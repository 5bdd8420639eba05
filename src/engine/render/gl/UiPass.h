#pragma once

#include "engine/render/Material.h"
#include "engine/render/UiMesh.h"
#include "engine/render/gl/GlDevice.h"

/// Draws UI graphics in the order of their adding, one call for each run that shares a texture and a look.
class UiPass {
public:
    explicit UiPass(GlDevice& device);

    void Begin(Vec2 targetSize);
    /// `material` and `texture` may be null. `toScreen` leads to pixels from the target's bottom left.
    void Add(const UiMesh& mesh, Texture* texture, const Material* material, const Mat4& toScreen, const Color& tint);
    void Flush();

private:
    struct State {
        ::Texture* Texture = nullptr;
        bool Greyscale = false;
        bool Additive = false;

        bool operator==(const State&) const = default;
    };
    struct Program {
        Program(const GlDevice& device, const char* fragmentSource);

        GpuName Name;
        int TargetSize, TexelSize, Sharpness, Look;
    };

    GlDevice& _device;
    Program _textured;
    Program _plain;
    GpuName _layout, _vertexBuffer, _indexBuffer;
    Vec2 _targetSize{};
    State _state;
    UiMesh _batch;
};
