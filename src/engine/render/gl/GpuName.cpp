/*
 * Picks the GL call that makes or frees an object from its kind, and frees it only while the weak
 * reference to the owner is still alive.
 */
#include "engine/render/gl/GpuName.h"

#include <GLES3/gl3.h>

GpuName::GpuName(Kind kind, const Owner& owner) : _owner(owner), _kind(kind) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Sampler: glGenSamplers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// The held object is deleted first, while the old owner, kind and name still describe it. Moving
// empties the other's weak reference, so its destructor finds nothing to delete although it keeps
// the same number.
GpuName& GpuName::operator=(GpuName&& other) noexcept {
    Delete();
    _owner = std::move(other._owner);
    _kind = other._kind;
    _name = other._name;
    return *this;
}

void GpuName::Delete() {
    if (!Exists()) return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Sampler: glDeleteSamplers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}
