#pragma once

#include <vector>

#include "bake/source/Statement.h"

namespace bake {

enum class Wave { Sine, Triangle, Pulse, Saw, Noise };
enum class Filter { None, Low, Band, High };

/// An instrument: what a note sounds like, whatever its pitch and length. Times are in seconds.
struct Voice {
    Wave Shape = Wave::Sine;
    /// The share of a pulse that is high.
    float Duty = 0.5f;
    float Volume = 1;

    float Attack = 0.003f;
    /// The time in which the level falls most of the way to Sustain.
    float Decay = 1;
    float Sustain = 1;
    float Release = 0.02f;

    float VibratoRate = 0;
    float VibratoSemitones = 0;

    /// A second sine that bends the wave's phase and fades with the note: the ring of a bell or a wooden bar.
    float RingRatio = 0;
    float RingDepth = 0;

    Filter Pass = Filter::None;
    /// In hertz, passed through in turn during the note.
    std::vector<float> Cutoffs;
};

/// Reads the block of a "voice" statement.
Voice ParseVoice(const Statement& statement);

/// Hertz, from a number or a note such as "F#4".
float ParsePitch(const Statement& statement, const std::string& word);

/// The pitches that make up the statement's arguments from the given one on.
std::vector<float> ParsePitches(const Statement& statement, size_t first);

/// An argument in seconds, which is neither negative nor absurdly long.
float ParseSeconds(const Statement& statement, size_t argument);

}  // namespace bake
