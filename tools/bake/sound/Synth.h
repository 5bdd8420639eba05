#pragma once

#include <vector>

#include "bake/sound/Voice.h"

namespace bake {

inline constexpr int kSampleRate = 32000;

/// Adds a note to the samples, which grow to hold it and its release. The note glides through the pitches in turn.
void PlayNote(std::vector<float>& samples, const Voice& voice, float start, float length,
              const std::vector<float>& pitches);

}  // namespace bake
