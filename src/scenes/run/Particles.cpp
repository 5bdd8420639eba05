/*
 * Sets up the particle effects, each a short list of values given to Add, which makes a named
 * child node and copies them to its ParticleSystem. AddWeather goes through Add too, then
 * overrides what differs for effects placed before the camera. Effects with a Rate give off
 * particles by themselves, while Dust and Sparkles have none and show something only when a caller
 * emits a burst. The returned reference lets callers do that, or move or switch the effect.
 */
#include "scenes/run/Particles.h"

#include "engine/scene/Node.h"

namespace {

/// All are opaque squares that shrink in place of fading, so that they share one draw call.
struct Emitter {
    const char* Name;
    Vec3 Position{0};
    Vec3 Extents{0};
    // Particles a second. At 0 nothing comes until Emit is called.
    float Rate = 0;
    ParticleSystem::Range Lifetime, Size;
    Vec3 Velocity{0};
    Vec3 Spread{0};
    float Gravity = 0;
    float Spin = 0;
    uint32_t Young, Old;
};

// In the camera's space: nearer than the track, and reaching below the view, where the run is headed.
const Vec3 kWeatherMiddle{0, -5, -20};
const Vec3 kWeatherExtents{16, 27, 0};

ParticleSystem& Add(Node& parent, const Emitter& emitter) {
    Node& node = parent.AddChild(emitter.Name);
    node.SetLocalPosition(emitter.Position);
    auto& particles = node.Add<ParticleSystem>();
    // Particles already given off stay behind when the node moves on, which is what draws
    // FireTrail out into a trail.
    particles.SimulationSpace = ParticleSystem::Space::World;
    particles.SpawnExtents = emitter.Extents;
    particles.Rate = emitter.Rate;
    particles.Lifetime = emitter.Lifetime;
    particles.Size = emitter.Size;
    particles.Velocity = emitter.Velocity;
    particles.VelocitySpread = emitter.Spread;
    particles.Gravity = -kAxisY * emitter.Gravity;
    particles.Spin = emitter.Spin;
    // A particle that lives 0.4 s starts at 0.6 of its size, is full at 0.06 s and has shrunk to
    // nothing when it goes.
    particles.SizeOverLife = {{0, 0.6f}, {0.15f, 1}, {1, 0, Ease::InQuad}};
    particles.ColorOverLife = {{0, Rgb(emitter.Young)}, {1, Rgb(emitter.Old)}};
    return particles;
}

// Takes the emitter by value in order to fill in the place and lifetime that all weather shares;
// whatever a caller sets for these is replaced.
ParticleSystem& AddWeather(Node& view, Emitter emitter) {
    emitter.Position = kWeatherMiddle;
    emitter.Extents = kWeatherExtents;
    emitter.Lifetime = {2, 3.5f};
    ParticleSystem& particles = Add(view, emitter);
    // Made switched off: the Rate has no effect until a user of the returned system sets Emitting.
    particles.Emitting = false;
    particles.Material->Misted = false;
    // Replaces the curve set by Add, so it has to come after that call. The size grows from
    // nothing and then holds: a flake that lives 2 s is full from 0.3 s to 1.6 s.
    particles.SizeOverLife = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}};
    return particles;
}

}  // namespace

namespace Particles {

// clang-format off
ParticleSystem& Snow(Node& view) {
    return AddWeather(view, {.Name = "Snow", .Rate = 60, .Size = {0.12f, 0.28f}, .Velocity = {-1, -4.5f, 0},
                             .Spread = {0.8f, 1, 0}, .Young = 0xffffff, .Old = 0xeaf6ff});
}

ParticleSystem& Embers(Node& view) {
    return AddWeather(view, {.Name = "Embers", .Rate = 34, .Size = {0.1f, 0.24f}, .Velocity = {0.6f, 2.2f, 0},
                             .Spread = {0.9f, 1, 0}, .Spin = 120, .Young = 0xffd23e, .Old = 0xf2481a});
}

ParticleSystem& Leaves(Node& view) {
    return AddWeather(view, {.Name = "Leaves", .Rate = 16, .Size = {0.16f, 0.3f}, .Velocity = {1.3f, -2.6f, 0},
                             .Spread = {0.9f, 0.7f, 0}, .Spin = 220, .Young = 0x9ad84a, .Old = 0xe8f07a});
}

ParticleSystem& Sand(Node& view) {
    return AddWeather(view, {.Name = "Sand", .Rate = 40, .Size = {0.08f, 0.18f}, .Velocity = {4.5f, -1, 0},
                             .Spread = {2, 0.5f, 0}, .Young = 0xfff0cf, .Old = 0xffd9a0});
}

ParticleSystem& Cinders(Node& fire) {
    return Add(fire, {.Name = "Cinders", .Position = {0, 1.4f, 0}, .Extents = Vec3(0.45f), .Rate = 9,
                      .Lifetime = {0.5f, 0.9f}, .Size = {0.2f, 0.4f}, .Velocity = {0, 2.6f, 0}, .Spread = Vec3(0.5f),
                      .Young = 0xffd23e, .Old = 0xf2481a});
}

ParticleSystem& Blaze(Node& body) {
    return Add(body, {.Name = "Blaze", .Position = {0, 1.6f, -0.5f}, .Extents = Vec3(0.9f), .Rate = 60,
                      .Lifetime = {0.25f, 0.5f}, .Size = {0.4f, 0.85f}, .Velocity = {0, 4.5f, 0}, .Spread = Vec3(0.8f),
                      .Young = 0xffe45a, .Old = 0xe8321a});
}

ParticleSystem& FireTrail(Node& fireBall) {
    // The highest rate here, but a life of at most 0.45 s keeps it to about 50 particles at once.
    return Add(fireBall, {.Name = "Trail", .Position = {0, 0, 0.8f}, .Extents = Vec3(0.6f), .Rate = 110,
                          .Lifetime = {0.2f, 0.45f}, .Size = {0.25f, 0.7f}, .Velocity = {0, 1.5f, 0}, .Spread = Vec3(2),
                          .Spin = 200, .Young = 0xffe45a, .Old = 0xe8321a});
}

ParticleSystem& Sparks(Node& saw) {
    // Thrown up at 5 against a pull of 18, an average spark peaks after about 0.28 s, so those
    // that live longest are seen to fall.
    return Add(saw, {.Name = "Sparks", .Position = {0, 0, -1}, .Rate = 22, .Lifetime = {0.2f, 0.4f},
                     .Size = {0.14f, 0.24f}, .Velocity = {0, 5, -2}, .Spread = Vec3(1.6f), .Gravity = 18,
                     .Young = 0xfff6c0, .Old = 0xff8a1e});
}

ParticleSystem& Rubble(Node& boulder) {
    return Add(boulder, {.Name = "Rubble", .Extents = Vec3(1.3f), .Rate = 22, .Lifetime = {0.3f, 0.5f},
                         .Size = {0.2f, 0.5f}, .Spread = Vec3(1.5f), .Gravity = 9, .Spin = 200,
                         .Young = 0xa19cb5, .Old = 0xe6dfd6});
}

ParticleSystem& Splinters(Node& planks) {
    // With no velocity they simply drop: in 0.6 to 0.9 s a pull of 14 takes them 2.5 to 5.7 down.
    return Add(planks, {.Name = "Splinters", .Position = {0, 2.4f, 0}, .Extents = {1.5f, 0, 1.5f}, .Rate = 9,
                        .Lifetime = {0.6f, 0.9f}, .Size = {0.2f, 0.4f}, .Gravity = 14, .Spin = 300,
                        .Young = 0xe0a860, .Old = 0x8a5432});
}

ParticleSystem& Bubbles(Node& whirl) {
    return Add(whirl, {.Name = "Bubbles", .Extents = {1.3f, 0, 1.3f}, .Rate = 7, .Lifetime = {0.5f, 0.8f},
                       .Size = {0.25f, 0.45f}, .Velocity = {0, 1.6f, 0}, .Young = 0xa09030, .Old = 0xf0e890});
}

ParticleSystem& Dust(Node& feet) {
    return Add(feet, {.Name = "Dust", .Position = {0, 0.3f, -0.2f}, .Extents = {1, 0, 0.6f},
                      .Lifetime = {0.3f, 0.5f}, .Size = {0.4f, 0.75f}, .Velocity = {0, 1.6f, 0},
                      .Spread = {4, 0.8f, 3}, .Spin = 120, .Young = 0xffffff, .Old = 0xf3ead8});
}

ParticleSystem& Sparkles(Node& source) {
    // Spawns round the node's own origin, so a caller that wants the burst higher moves the node,
    // as AddAnimatedHero does.
    return Add(source, {.Name = "Sparkles", .Extents = Vec3(0.9f), .Lifetime = {0.35f, 0.6f}, .Size = {0.3f, 0.55f},
                        .Velocity = {0, 5, 0}, .Spread = {8, 6, 8}, .Gravity = 16, .Spin = 400,
                        .Young = 0xfff060, .Old = 0xff8a1e});
}
// clang-format on

}  // namespace Particles
