/*
 * Turns the meshes of a view into instanced draw calls. Begin stores the view, Add tests each mesh
 * against it and records an item for sorting and an instance for the GPU, and Draw sorts the
 * items, uploads the instances in that order and draws run by run. An item finds its instance
 * through its index, since only the items are sorted. Places are kept relative to the view's
 * origin from Add through to the shader. Draw empties both lists but keeps the view.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

namespace {

// GLSL wants the version line first, so it is held apart from the shader bodies and the define can
// go between.
constexpr const char* kVersion = "#version 300 es\n";

// The nearest sixth of a view's runs keeps a software driver's threads busy while the rest is recorded. Handing over
// sooner leaves them idle again; handing over often costs each part its start and finish.
constexpr std::size_t kRunsPerHandOver = 6;

// A surface without a texture would sample plain white; its variant passes and mixes only what shows.
constexpr const char* kUntextured = "#define UNTEXTURED\n";

// Light and mist are worked out for each vertex: a software renderer pays for every instruction of every pixel.
// The art is faceted, each triangle with one normal at its three corners, so its light is flat across it.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 colour;
layout(location = 7) in vec4 shading;
uniform mat4 toClip;
uniform vec3 ambient, lightColor, towardLight;
uniform mat3 mistRamps;
uniform vec3 mistColor;
uniform float cover;
// Read once for each vertex: this driver loads a pixel shader's uniforms lane by lane, and a flat input is one load.
flat out vec4 mistAndCover;
#ifdef UNTEXTURED
flat out vec3 light;
out vec2 mists;
#else
out vec4 texelAndMist;
flat out vec4 light;
#endif
void main() {
    vec3 place = vec4(position, 1) * rows;
    vec3 facing = vec4(normal, 0) * rows;
    gl_Position = toClip * vec4(place, 1);
    float sun = max(dot(facing, towardLight), 0.0) * inversesqrt(max(dot(facing, facing), 1e-12));
    vec3 lit = colour.rgb * shading.x * mix(vec3(1), ambient + lightColor * sun, shading.y);
    vec3 mist = shading.z * (vec3(place.y, gl_Position.y, 1) * mistRamps);
    mistAndCover = vec4(mistColor * cover, cover);
#ifdef UNTEXTURED
    light = lit;
    mists = vec2(mist.x + shading.w, max(mist.y, mist.z));
#else
    light = vec4(lit, colour.a);
    texelAndMist = vec4(uv, mist.x + shading.w, max(mist.y, mist.z));
#endif
})";

// The texel's alpha picks the light: at 1 the texel takes the full lit colour, at 0 it is scaled
// by the glow strength in `light.a` alone. The pixel itself is written with alpha 1.
constexpr const char* kOpaqueShader = R"(
precision highp float;
uniform sampler2D image;
in vec4 texelAndMist;
flat in vec4 light;
flat in vec4 mistAndCover;
out vec4 pixel;
void main() {
    vec4 texel = texture(image, texelAndMist.xy);
    float mist = clamp(max(texelAndMist.z, texelAndMist.w), 0.0, 1.0);
    pixel = vec4(mix(texel.rgb * mix(light.aaa, light.rgb, texel.a), mistAndCover.rgb, mist), 1);
})";

// White lets the light through whole, so the glow has nothing to mix.
constexpr const char* kUntexturedOpaqueShader = R"(
precision highp float;
flat in vec3 light;
in vec2 mists;
flat in vec4 mistAndCover;
out vec4 pixel;
void main() { pixel = vec4(mix(light, mistAndCover.rgb, clamp(max(mists.x, mists.y), 0.0, 1.0)), 1); })";

// Colour leaves here already multiplied by alpha. With a cover of 0 the written alpha is 0 and
// mist fades the colour to black instead of to the mist's colour.
constexpr const char* kBlendedShader = R"(
precision highp float;
uniform sampler2D image;
in vec4 texelAndMist;
flat in vec4 light;
flat in vec4 mistAndCover;
out vec4 pixel;
void main() {
    vec4 texel = texture(image, texelAndMist.xy) * light;
    float mist = clamp(max(texelAndMist.z, texelAndMist.w), 0.0, 1.0);
    pixel = vec4(mix(texel.rgb, mistAndCover.rgb, mist), mistAndCover.a) * texel.a;
})";

// These must match the locations in the vertex shader. The matrix of rows takes three of them, 3
// to 5, which puts the colour at 6 and the shading at 7.
enum Attribute : GLuint { kPosition, kNormal, kUv, kFirstRow, kColour = kFirstRow + 3, kShading };

struct Vertex {
    Vec3 Position, Normal;
    Vec2 Uv;
};

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// GL records the buffer bound to GL_ARRAY_BUFFER at this moment in the bound vertex array, so both
// must be bound before the call.
void PointAttribute(GLuint attribute, GLint floats, GLsizei stride, std::size_t offset) {
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

/// Whether one of the view's ramps hides the whole of a box, given by its centre and its three half edges.
bool IsLostInMist(const MeshView& view, Vec3 centre, const Mat3& halfEdges) {
    // The same sum as in the vertex shader. A w of 1 adds the ramp's constant part for a point; a
    // w of 0 leaves it out for an edge, which is only a difference.
    const auto mistAt = [&](Vec4 place) { return Vec3(place.y, (view.ToClip * place).y, place.w) * view.MistRamps; };
    Vec3 thinnest = mistAt({centre, 1});
    // The ramps are linear, so the thinnest mist in the box is the centre's less what each half
    // edge can take away. A centre at 1.5 with changes of 0.2, 0.1 and 0.1 still has 1.1 at its
    // thinnest corner and is hidden.
    for (int edge = 0; edge < 3; ++edge) thinnest -= glm::abs(mistAt({halfEdges[edge], 0}));
    return glm::any(glm::greaterThanEqual(thinnest, Vec3(1)));
}

}  // namespace

// `textured` must agree with the fragment source: the define changes the vertex shader's outputs,
// and the program links only if the fragment shader's inputs match them.
MeshPass::Program::Program(const GlDevice& device, const char* fragmentSource, bool textured)
    : Name(device.CreateProgram((std::string(kVersion) + (textured ? "" : kUntextured) + kVertexShader).c_str(),
                                (std::string(kVersion) + fragmentSource).c_str())),
      ToClip(glGetUniformLocation(Name.Get(), "toClip")),
      Ambient(glGetUniformLocation(Name.Get(), "ambient")),
      LightColor(glGetUniformLocation(Name.Get(), "lightColor")),
      TowardLight(glGetUniformLocation(Name.Get(), "towardLight")),
      MistColor(glGetUniformLocation(Name.Get(), "mistColor")),
      MistRamps(glGetUniformLocation(Name.Get(), "mistRamps")),
      Cover(glGetUniformLocation(Name.Get(), "cover")) {}

// `_white` is what the device prepares for a missing texture. Later its address alone tells plain
// surfaces from textured ones.
MeshPass::MeshPass(GlDevice& device)
    : _device(device),
      _opaque(device, kOpaqueShader, true),
      _untexturedOpaque(device, kUntexturedOpaqueShader, false),
      _blended(device, kBlendedShader, true),
      _instanceBuffer(device.Create(GpuName::Kind::Buffer)),
      _white(&device.Prepare(nullptr)) {}

// Must come before Add, which culls and places against this view. Items that were added but not
// drawn are dropped.
void MeshPass::Begin(const MeshView& view) {
    _view = view;
    _items.clear();
    _instances.clear();
}

void MeshPass::Add(const Mesh& mesh, std::size_t submesh, const Material& material, const Mat4& toWorld,
                   const Color& tint, const Vec3* sortPoint) {
    const Mat3 axes(toWorld);
    // The setback grows with the mesh: at a scale of 2, a Setback of 0.5 moves it by one whole
    // length of the view's third axis.
    const Vec3 setback = _view.Axes[2] * (material.Setback * glm::length(axes[0]));
    const Vec3 place = Vec3(toWorld[3]) + setback - _view.Origin;

    const Vec3 middle = place + axes * mesh.BoundsCentre();
    Mat3 halfEdges = axes;
    Vec3 reach(1);
    for (int axis = 0; axis < 3; ++axis) {
        halfEdges[axis] *= mesh.BoundsExtents()[axis];
        // Half the box's size along each clip axis, on top of the 1 that the clip cube itself
        // reaches. If the half edges add 0.4 in x, a centre at 1.3 is kept and one at 1.5 is
        // dropped.
        reach += glm::abs(Mat3(_view.ToClip) * halfEdges[axis]);
    }
    const Vec3 centre(_view.ToClip * Vec4(middle, 1));
    // Nothing is divided by w, so the test counts on a projection that leaves w at 1.
    if (!glm::all(glm::lessThanEqual(glm::abs(centre), reach))) return;
    if (material.Misted && IsLostInMist(_view, middle, halfEdges)) return;

    // Uploading waits until the mesh has passed both tests, so one that never comes into view
    // takes no GPU memory. The layout's name goes into the state below, so it has to exist by
    // then.
    if (!mesh._gpu.Layout.Exists()) Upload(mesh);
    const Texture& texture = _device.Prepare(material.MainTexture.get());
    // A negative determinant means the transform mirrors the mesh and turns its triangles' winding
    // around. The front face is set once for each call, so mirrored instances need a run of their
    // own.
    _items.push_back({.State = {material.Queue(), material.Blend, texture.NativeName(), mesh._gpu.Layout.Get(),
                                static_cast<unsigned>(submesh), glm::determinant(axes) < 0},
                      .Depth = sortPoint ? (_view.ToClip * Vec4(*sortPoint - _view.Origin, 1)).z : centre.z,
                      .Index = static_cast<std::uint32_t>(_instances.size()),
                      .Mesh = &mesh,
                      .Texture = &texture});

    Vec4 colour = material.Color * tint;
    // An opaque surface has no use for alpha, so it carries the strength of the glow, which a dark tint dims.
    if (material.Blend == BlendMode::Opaque) colour.a = std::max({colour.r, colour.g, colour.b});
    // Each row carries its part of the translation in w, so the shader needs three vectors instead
    // of four. A normal is multiplied with w at 0 and ignores the translation.
    const Mat3 rows = glm::transpose(axes);
    // The item took its index from the size before this push, so each recorded item needs exactly
    // one instance.
    _instances.push_back({.Rows = {Vec4(rows[0], place.x), Vec4(rows[1], place.y), Vec4(rows[2], place.z)},
                          .Colour = colour,
                          .Shading = {material.Boost, material.Lit, material.Misted, material.Haze}});
}

// Opaque surfaces go near to far within their state, so hidden pixels are not shaded; blended ones go far to near.
bool MeshPass::DrawnBefore(const Item& a, const Item& b) {
    // Queue first, then opaque before blended. Negating the depth puts far blended items first:
    // depths 0.8 and 0.3 become -0.8 and -0.3. Opaque items all get 0 here, which leaves them to
    // the comparison by state.
    const auto layer = [](const Item& item) {
        const bool blended = item.State.Blend != BlendMode::Opaque;
        return std::tuple(item.State.Queue, blended, blended ? -item.Depth : 0.f);
    };
    if (layer(a) != layer(b)) return layer(a) < layer(b);
    // The sort is not stable, so the index settles what is otherwise equal and keeps the order the
    // same from frame to frame.
    return std::tie(a.State, a.Depth, a.Index) < std::tie(b.State, b.Depth, b.Index);
}

// The track's blocks, pillars and props each share a state, so the order of states decides how much of the screen is
// shaded twice. Opaque runs go nearest first, the textured ones and then the plain ones, so that each program is set
// once; only pixels of exactly equal depth, where two surfaces meet, can tell.
void MeshPass::PutNearRunsFirst() {
    _runs.clear();
    // `end` carries over from the last run and equals `first` on entry, so the inner loop always
    // takes at least one item.
    for (std::size_t first = 0, end = 0; first < _items.size(); first = end) {
        while (end < _items.size() && _items[end].State == _items[first].State) ++end;
        // Within an opaque state the items are sorted by depth, so the first one is the nearest.
        const Item& nearest = _items[first];
        const bool blended = nearest.State.Blend != BlendMode::Opaque;
        // A blended run gets a depth of 0 and is never plain, so among the blended runs of a queue
        // only `First` decides.
        _runs.push_back({.Queue = nearest.State.Queue,
                         .Blended = blended,
                         .Plain = !blended && nearest.Texture == _white,
                         .Depth = blended ? 0 : nearest.Depth,
                         .First = first,
                         .End = end});
    }
    // Blended runs keep their order, far to near.
    std::ranges::sort(_runs, {},
                      [](const Run& run) { return std::tie(run.Queue, run.Blended, run.Plain, run.Depth, run.First); });
    // Whole runs are copied, so the order inside each stays. The swap lets both lists keep their
    // memory for the next view.
    _reordered.clear();
    for (const Run& run : _runs)
        _reordered.insert(_reordered.end(), _items.begin() + run.First, _items.begin() + run.End);
    _items.swap(_reordered);
}

void MeshPass::Draw() {
    if (_items.empty()) return;
    std::ranges::sort(_items, DrawnBefore);
    PutNearRunsFirst();
    _sorted.clear();
    // Instances are laid out in drawing order, so a run is one unbroken stretch of the buffer and
    // starts at its first item's position.
    for (const Item& item : _items) _sorted.push_back(_instances[item.Index]);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_sorted) * GLsizeiptr{sizeof(Instance)}, _sorted.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // With 24 runs the hand-over follows the fourth. Fewer than six would give 0, which the count
    // below never equals, hence the minimum of 1.
    const std::size_t handedOverAfter = std::max<std::size_t>(1, _runs.size() / kRunsPerHandOver);
    const Program* current = nullptr;
    std::size_t drawn = 0;
    for (std::size_t first = 0, end = 0; first < _items.size(); first = end) {
        const Item& item = _items[first];
        while (end < _items.size() && _items[end].State == item.State) ++end;
        const Program& program = ProgramFor(item);
        // At the first run `current` is null, so the item before it is never looked at. The blend
        // is compared too, because one program serves every blended mode with a different cover.
        if (&program != current || _items[first - 1].State.Blend != item.State.Blend) {
            Use(program, item.State.Blend);
            current = &program;
        }
        DrawRun(first, end - first);
        if (++drawn == handedOverAfter && end < _items.size()) _device.HandOver();
    }
    _items.clear();
    _instances.clear();
}

// A blended surface without a texture still uses the textured program and samples white.
const MeshPass::Program& MeshPass::ProgramFor(const Item& item) const {
    if (item.State.Blend != BlendMode::Opaque) return _blended;
    return item.Texture == _white ? _untexturedOpaque : _opaque;
}

void MeshPass::Use(const Program& program, BlendMode blend) const {
    const bool opaque = blend == BlendMode::Opaque;
    opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // Blended surfaces are tested against the depth buffer but do not write to it, so they never
    // hide what is drawn after them.
    glDepthMask(opaque);

    // Uniform values belong to a program, so the view is sent again at each switch.
    glUseProgram(program.Name.Get());
    glUniformMatrix4fv(program.ToClip, 1, GL_FALSE, &_view.ToClip[0].x);
    glUniform3fv(program.Ambient, 1, &_view.Ambient.x);
    glUniform3fv(program.LightColor, 1, &_view.LightColor.x);
    glUniform3fv(program.TowardLight, 1, &_view.TowardLight.x);
    glUniform3fv(program.MistColor, 1, &_view.MistColor.x);
    glUniformMatrix3fv(program.MistRamps, 1, GL_FALSE, &_view.MistRamps[0].x);
    glUniform1f(program.Cover, blend == BlendMode::Additive ? 0 : 1);
}

// Counts on the instance buffer still being bound from Draw, since binding a vertex array does not
// change GL_ARRAY_BUFFER.
void MeshPass::DrawRun(std::size_t first, std::size_t count) {
    const Item& item = _items[first];
    _device.Bind(*item.Texture, item.Texture->Filter, item.Texture->Wrap);
    glFrontFace(item.State.Mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(item.State.MeshName);

    // OpenGL ES 3.0 has no base instance, so the attributes are pointed at the run.
    const std::size_t start = first * sizeof(Instance);
    // For a run that starts at item 10, with 80 bytes an instance, the rows begin at 800, 816 and
    // 832, the colour at 848 and the shading at 864.
    for (GLuint row = 0; row < 3; ++row)
        PointAttribute(kFirstRow + row, 4, sizeof(Instance), start + row * sizeof(Vec4));
    PointAttribute(kColour, 4, sizeof(Instance), start + offsetof(Instance, Colour));
    PointAttribute(kShading, 4, sizeof(Instance), start + offsetof(Instance, Shading));

    const auto& submeshes = item.Mesh->Data().Submeshes;
    std::size_t firstIndex = 0;
    // Upload joins the submeshes' indices in order. After submeshes of 6 and 12 indices, the third
    // begins at index 18, which is byte 72.
    for (unsigned earlier = 0; earlier < item.State.Submesh; ++earlier) firstIndex += submeshes[earlier].size();
    const auto indices = static_cast<GLsizei>(submeshes[item.State.Submesh].size());
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
    ++_device.Stats.DrawCalls;
    _device.Stats.Triangles += indices / 3 * static_cast<int>(count);
}

void MeshPass::Upload(const Mesh& mesh) const {
    const MeshData& data = mesh.Data();
    std::vector<Vertex> vertices(data.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Missing normals and UVs become zeros. The shader guards its division against a zero
        // normal, which then gets ambient light and no sun.
        vertices[i] = {data.Positions[i], i < data.Normals.size() ? data.Normals[i] : Vec3(0),
                       i < data.Uvs.size() ? data.Uvs[i] : Vec2(0)};
    }
    std::vector<std::uint32_t> indices;
    for (const auto& submesh : data.Submeshes) indices.insert(indices.end(), submesh.begin(), submesh.end());

    using Kind = GpuName::Kind;
    mesh._gpu = {_device.Create(Kind::VertexArray), _device.Create(Kind::Buffer), _device.Create(Kind::Buffer)};
    // The vertex array must be bound first, because it is what remembers the index buffer.
    glBindVertexArray(mesh._gpu.Layout.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh._gpu.Indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(std::uint32_t)}, indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, mesh._gpu.Vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(Vertex)}, vertices.data(), GL_STATIC_DRAW);
    PointAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, Position));
    PointAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    PointAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, Uv));
    // The instance attributes are only switched on here; DrawRun points them at its run before
    // each call.
    for (GLuint attribute = kPosition; attribute <= kShading; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // The comparison gives a divisor of 0 for the mesh's own attributes, which advance with
        // each vertex, and 1 for those that advance with each instance.
        glVertexAttribDivisor(attribute, attribute >= kFirstRow);
    }
}
