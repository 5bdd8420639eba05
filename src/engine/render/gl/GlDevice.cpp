/*
 * Wraps the OpenGL state that the drawing passes share. A picture starts with SetTarget or
 * SetTargetToWindow, which bind the framebuffer and set the origin that SetClip adds to its
 * rectangles. Textures go through Prepare, which uploads them if needed, before Bind selects them
 * with a sampler. Pixels that Prepare lets go come back through ReadBack, which Texture calls when
 * someone wants to read them.
 */
#include "engine/render/gl/GlDevice.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

namespace {

using Kind = GpuName::Kind;

// A failed compile is not reported here: it makes the link fail, which CreateProgram checks.
// Deleting the shader only marks it, and it lives on while attached to the program.
void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The target's framebuffer must be bound already, as the storage is attached to whichever is
// current.
void AttachStorage(const GpuName& renderbuffer, GLenum attachment, GLenum format, const RenderTexture& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, format, target.Width(), target.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Get());
}

}  // namespace

// The context must exist before the first OpenGL call below. Declared ahead of the textures and
// samplers, _ownContext is also destroyed after them.
GlDevice::GlDevice() : _ownContext(GlWindow::AnyIsOpen() ? nullptr : GlWindow::OpenOffscreen()) {
    for (const FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        for (const WrapMode wrap : {WrapMode::Clamp, WrapMode::Repeat}) {
            GpuName& sampler = _samplers[static_cast<int>(filter)][static_cast<int>(wrap)];
            sampler = Create(Kind::Sampler);
            for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
                glSamplerParameteri(sampler.Get(), name, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
            }
            for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
                glSamplerParameteri(sampler.Get(), name, wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            }
        }
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The driver's name may be null, in which case nothing is handed over early.
    _handsOverEarly = renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
    glDisable(GL_DITHER);
    // Equal depth passes, so a surface drawn later at the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    // Every blending shader writes premultiplied colour; an additive surface is one that covers nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GpuName GlDevice::CreateProgram(const char* vertexSource, const char* fragmentSource) const {
    GpuName program = Create(Kind::Program);
    AttachShader(program.Get(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(program.Get(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Get());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        // A log longer than the array is cut off and still ends in a zero.
        glGetProgramInfoLog(program.Get(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
    }
    return program;
}

Texture& GlDevice::Prepare(Texture* wanted) {
    Texture& texture = wanted ? *wanted : _white;
    // A texture already on the device and not edited since costs nothing more.
    if (texture._gpu.Exists() && !texture._edited) return texture;

    // The upload reads _pixels directly, so released pixels have to be brought back first.
    texture.Restore();
    if (!texture._gpu.Exists()) texture._gpu = Create(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture._gpu.Get());
    // Only level 0 is ever uploaded; the limit tells OpenGL not to expect smaller ones.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture._pixels.Pixels().data());
    texture._edited = false;
    if (!texture.KeepsPixels) {
        // The size is taken while _pixels still holds it. After the release Width and Height
        // answer from _releasedSize.
        texture._releasedSize = {texture.Width(), texture.Height()};
        texture._pixels = Bitmap();
        texture._released = true;
        texture._device = this;
    }
    return texture;
}

// OpenGL ES cannot read a texture directly, so it is attached to a temporary framebuffer. The rows
// need no flip, since they come back in the order in which Prepare uploaded them.
Bitmap GlDevice::ReadBack(const Texture& texture) const {
    GLint drawingTo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingTo);
    const GpuName framebuffer = Create(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.NativeName(), 0);
    Bitmap pixels(texture.Width(), texture.Height());
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    // A read can happen in the middle of a picture, so the framebuffer that was being drawn to is
    // bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingTo));
    return pixels;
}

void GlDevice::Bind(const Texture& texture, FilterMode filter, WrapMode wrap) const {
    glBindTexture(GL_TEXTURE_2D, texture.NativeName());
    // The sampler overrides the texture's own filter and wrap settings, so one texture can be
    // drawn in different ways without changing it.
    glBindSampler(0, _samplers[static_cast<int>(filter)][static_cast<int>(wrap)].Get());
}

void GlDevice::SetTarget(RenderTexture& target) {
    // The framebuffer and its storage are made at first use and kept; later calls only bind them.
    const bool isNew = !target._framebuffer.Exists();
    if (isNew) target._framebuffer = Create(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer.Get());
    if (isNew) {
        target._colour = Create(Kind::Renderbuffer);
        target._depth = Create(Kind::Renderbuffer);
        AttachStorage(target._colour, GL_COLOR_ATTACHMENT0, GL_RGBA8, target);
        AttachStorage(target._depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, target);
    }
    // Clips on a render texture count from its corner, so an origin left by the window must go.
    _origin = {0, 0};
    _drawingToWindow = false;
    glViewport(0, 0, target.Width(), target.Height());
}

void GlDevice::SetTargetToWindow(const Rect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _origin = area.Min;
    _drawingToWindow = true;
    const glm::ivec2 corner(area.Min), size(area.Size());
    glViewport(corner.x, corner.y, size.x, size.y);
}

void GlDevice::Clear(const Color& colour) const {
    // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    // The target starts opaque, whatever alpha the colour has.
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDevice::ClearDepth() const {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlDevice::Finish() const { glFinish(); }

void GlDevice::HandOver() {
    if (!_handsOverEarly || !_drawingToWindow) return;
    glFlush();
    ++Stats.HandOvers;
}

void GlDevice::SetClip(const Rect* area) const {
    // The clip outlasts a change of target and limits Clear too, so whoever sets one must lift it.
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 corner(glm::round(_origin + area->Min));
    // Rounding both edges, not the size, lets neighbours meet without a gap: with origin 10, an
    // area from 0.4 to 2.6 covers pixels 10 to 13, a width of 3. An inverted area becomes size 0
    // and hides everything, where OpenGL would refuse a negative size and keep the old clip.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(_origin + area->Max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}
