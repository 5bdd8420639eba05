#pragma once

#include <cstdint>

/// The time of the current frame, in seconds.
namespace Time {

constexpr float kFixedStep = 0.02f;
/// A slower frame counts as this long, so that a hitch never carries the hero through the ground.
constexpr float kLongestFrame = 1.f / 20;

/// Game time at the start of this frame. It follows the time scale and stands still in the background.
double Now();
float Delta();
float UnscaledDelta();
/// Time since launch by the clock itself, which runs on whatever the game does.
double Real();
uint64_t Frame();

float Scale();
void SetScale(float scale);

/// For the frame loop: reads the clock and opens the next frame.
void BeginFrame();
/// For the frame loop: the time since the last frame did not happen.
void SkipGap();

}  // namespace Time
