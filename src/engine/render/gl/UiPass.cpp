/*
 * Moves UI graphics to their place on the CPU and gathers them into one batch, which is drawn when
 * the texture or look changes. Begin sets the target's size, Add appends to the batch, and Flush
 * uploads and draws it with the state that Add last stored. The caller must end with a Flush, as
 * the last batch is drawn by nothing else.
 */
#include "engine/render/gl/UiPass.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace {

// Pixels become clip coordinates: on a target 1920 wide, x of 0, 960 and 1920 gives -1, 0 and 1.
// Texture corners stay in texels until the fragment shader scales them.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 colour;
uniform vec2 targetSize;
uniform vec2 texelSize;
uniform float sharpness;
uniform vec2 look;  // greyness, cover
out vec2 texel;
out vec4 tint;
// The software driver loads a pixel shader's uniforms lane by lane; a flat input is one load for the whole triangle.
flat out vec3 texelSizeAndSharpness;
flat out vec2 greynessAndCover;
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0, 1);
    texel = corner;
    tint = colour;
    texelSizeAndSharpness = vec3(texelSize, sharpness);
    greynessAndCover = look;
})";

// Pixel art is blended only across the one screen pixel that holds a texel's edge. Strokes thus keep an even weight
// at any scale, and stay perfectly sharp at whole ones.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 texel;
in vec4 tint;
flat in vec3 texelSizeAndSharpness;
flat in vec2 greynessAndCover;
out vec4 pixel;
void main() {
    vec2 edge = floor(texel + 0.5);
    vec2 blend = clamp(fwidth(texel), 1.001 - texelSizeAndSharpness.z, 1.0);
    vec4 colour = texture(image, (edge + clamp((texel - edge) / blend, -0.5, 0.5)) * texelSizeAndSharpness.xy) * tint;
    vec2 look = greynessAndCover;
    pixel = vec4(mix(colour.rgb, vec3(dot(colour.rgb, vec3(0.3, 0.59, 0.11))), look.x), look.y) * colour.a;
})";

// Dimming covers the whole screen, so it is worth a shader that samples nothing.
constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 tint;
flat in vec2 greynessAndCover;
out vec4 pixel;
void main() {
    vec2 look = greynessAndCover;
    pixel = vec4(mix(tint.rgb, vec3(dot(tint.rgb, vec3(0.3, 0.59, 0.11))), look.x), look.y) * tint.a;
})";

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
void EnableAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(UiVertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Stream(GLenum target, const GpuName& buffer, const std::vector<T>& values) {
    // The index buffer's binding is kept by the bound vertex array, so `_layout` must be bound
    // before indices are streamed.
    glBindBuffer(target, buffer.Get());
    glBufferData(target, std::ssize(values) * GLsizeiptr{sizeof(T)}, values.data(), GL_STREAM_DRAW);
}

}  // namespace

// The plain shader reads neither texel size nor sharpness, so their locations may be -1. Flush
// sets them for textured batches only.
UiPass::Program::Program(const GlDevice& device, const char* fragmentSource)
    : Name(device.CreateProgram(kVertexShader, fragmentSource)),
      TargetSize(glGetUniformLocation(Name.Get(), "targetSize")),
      TexelSize(glGetUniformLocation(Name.Get(), "texelSize")),
      Sharpness(glGetUniformLocation(Name.Get(), "sharpness")),
      Look(glGetUniformLocation(Name.Get(), "look")) {}

UiPass::UiPass(GlDevice& device)
    : _device(device),
      _textured(device, kTexturedShader),
      _plain(device, kPlainShader),
      _layout(device.Create(GpuName::Kind::VertexArray)),
      _vertexBuffer(device.Create(GpuName::Kind::Buffer)),
      _indexBuffer(device.Create(GpuName::Kind::Buffer)) {
    // The attributes are set up once, since later uploads replace the buffer's contents and not
    // its name.
    glBindVertexArray(_layout.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
    EnableAttribute(0, 2, GL_FLOAT, offsetof(UiVertex, Position));
    EnableAttribute(1, 2, GL_FLOAT, offsetof(UiVertex, Texel));
    EnableAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, Color));
}

// Graphics not yet flushed are dropped, not drawn.
void UiPass::Begin(Vec2 targetSize) {
    _targetSize = targetSize;
    _batch.Clear();
}

void UiPass::Add(const UiMesh& mesh, Texture* texture, const Material* material, const Mat4& toScreen,
                 const Color& tint) {
    if (mesh.Indices.empty()) return;
    const State state{texture, material && material->Greyscale, material && material->Blend == BlendMode::Additive};
    // The old batch must go out before `_state` changes, because Flush draws with it.
    if (state != _state) Flush();
    _state = state;

    const auto first = static_cast<std::uint32_t>(_batch.Vertices.size());
    // Indices are shifted past the vertices already in the batch: after 8 of them, index 2 becomes
    // 10.
    for (const std::uint32_t index : mesh.Indices) _batch.Indices.push_back(first + index);

    // Each graphic starts on a whole pixel, so that moving it never changes how its strokes fall.
    const auto place = [&](const UiVertex& vertex) { return Vec2(toScreen * Vec4(vertex.Position, 0, 1)); };
    // A mesh with indices must have vertices too. The first one decides the shift for all, so the
    // shape is kept: a start of 10.3 moves to 10, 10.6 to 11, and an exact 10.5 down to 10.
    const Vec2 start = place(mesh.Vertices.front());
    const Vec2 snap = glm::floor(start + 0.49f) - start;
    const Color colour = material ? tint * material->Color : tint;
    for (const UiVertex& vertex : mesh.Vertices) {
        // The tint goes into the vertices, so graphics of different colours still share a batch.
        _batch.Vertices.push_back({place(vertex) + snap, vertex.Texel, ToColor32(ToColor(vertex.Color) * colour)});
    }
}

void UiPass::Flush() {
    if (_batch.Indices.empty()) return;
    // Order alone decides what covers what, and a mirrored graphic must still show, so depth and
    // culling are off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    const Program& program = _state.Texture ? _textured : _plain;
    glUseProgram(program.Name.Get());
    glUniform2f(program.TargetSize, _targetSize.x, _targetSize.y);
    glUniform2f(program.Look, _state.Greyscale ? 1 : 0, _state.Additive ? 0 : 1);
    if (Texture* texture = _state.Texture) {
        // The shader places its samples between texels and needs bilinear filtering for that, even
        // for pixel art.
        _device.Bind(_device.Prepare(texture), FilterMode::Bilinear, WrapMode::Clamp);
        const Vec2 texelSize = 1.f / texture->Size();
        glUniform2f(program.TexelSize, texelSize.x, texelSize.y);
        // At 1 the shader's blend may narrow to 0.001 of a texel, which gives hard edges. At 0.001
        // its lower limit is 1, which leaves plain bilinear sampling.
        glUniform1f(program.Sharpness, texture->Filter == FilterMode::Point ? 1 : 0.001f);
    }

    glBindVertexArray(_layout.Get());
    Stream(GL_ARRAY_BUFFER, _vertexBuffer, _batch.Vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _batch.Indices);
    const auto indices = static_cast<GLsizei>(_batch.Indices.size());
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    ++_device.Stats.DrawCalls;
    _device.Stats.Triangles += indices / 3;
    // Emptying the batch makes a second Flush do nothing.
    _batch.Clear();
}
