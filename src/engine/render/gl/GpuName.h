#pragma once

#include <memory>

/// Owns one OpenGL object. It may outlive the renderer that made it, whose context has then freed the object.
class GpuName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };
    /// Lives as long as the renderer's context does.
    using Owner = std::shared_ptr<const void>;

    GpuName() = default;
    GpuName(Kind kind, const Owner& owner);
    GpuName(GpuName&& other) noexcept = default;
    GpuName& operator=(GpuName&& other) noexcept;
    ~GpuName() { Delete(); }

    bool Exists() const { return !_owner.expired(); }
    unsigned Get() const { return _name; }

private:
    void Delete();

    std::weak_ptr<const void> _owner;
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
};
