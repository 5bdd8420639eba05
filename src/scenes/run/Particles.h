#pragma once

#include "engine/render/ParticleSystem.h"

/// The run's particles. Each function adds an emitter as a child of the node that it is given.
namespace Particles {

// Weather, for the camera's node: it fills the view, and starts switched off.
ParticleSystem& Snow(Node& view);
ParticleSystem& Embers(Node& view);
ParticleSystem& Leaves(Node& view);
ParticleSystem& Sand(Node& view);

// Steady streams.
ParticleSystem& Cinders(Node& fire);
ParticleSystem& Blaze(Node& body);
ParticleSystem& FireTrail(Node& fireBall);
ParticleSystem& Sparks(Node& saw);
ParticleSystem& Rubble(Node& boulder);
ParticleSystem& Splinters(Node& planks);
ParticleSystem& Bubbles(Node& whirl);

// Bursts, which wait for `Emit`.
ParticleSystem& Dust(Node& feet);
ParticleSystem& Sparkles(Node& source);

}  // namespace Particles
