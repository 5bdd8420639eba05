/*
 * Turns the steps under a voice statement into a Voice, and words into pitches and times.
 * ParseVoice starts from the defaults and applies the steps in order, so a later step overrides an
 * earlier one. Bad input ends in Statement::Fail, which throws with the place in the source.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Any edge faster than this is heard as a click.
constexpr float kShortestRamp = 0.001f;
constexpr float kLongestSeconds = 600;
constexpr float kConcertA = 440;

/// The position of the argument among the names, as an enumerator.
template <typename Enum>
Enum ParseChoice(const Statement& step, std::initializer_list<std::string_view> names) {
    // The names must stand in the order of the enumerators, because the index found is cast
    // straight to the enum.
    const auto found = std::ranges::find(names, step.Word(0));
    if (found == names.end()) step.Fail("there is no " + step.Verb + " '" + step.Word(0) + "'");
    return static_cast<Enum>(found - names.begin());
}

void Apply(const Statement& step, Voice& voice) {
    if (step.Verb == "wave") {
        voice.Shape = ParseChoice<Wave>(step, {"sine", "triangle", "pulse", "saw", "noise"});
        voice.Duty = step.NumberOr(1, voice.Duty);
    } else if (step.Verb == "volume") {
        voice.Volume = step.Number(0);
    } else if (step.Verb == "envelope") {
        // The floor also keeps Envelope from dividing by zero, as it divides by Attack, Decay and
        // Release.
        voice.Attack = std::max(ParseSeconds(step, 0), kShortestRamp);
        voice.Decay = std::max(ParseSeconds(step, 1), kShortestRamp);
        voice.Sustain = step.Number(2);
        voice.Release = std::max(ParseSeconds(step, 3), kShortestRamp);
    } else if (step.Verb == "vibrato") {
        voice.VibratoRate = step.Number(0);
        voice.VibratoSemitones = step.Number(1);
    } else if (step.Verb == "ring") {
        voice.RingRatio = step.Number(0);
        voice.RingDepth = step.Number(1);
    } else if (step.Verb == "filter") {
        voice.Pass = ParseChoice<Filter>(step, {"none", "low", "band", "high"});
        // Cutoffs are read as pitches, so they may be written as notes, and at least one is
        // required.
        voice.Cutoffs = ParsePitches(step, 1);
    } else {
        step.FailUnknown();
    }
}

}  // namespace

Voice ParseVoice(const Statement& statement) {
    Voice voice;
    for (const Statement& step : statement.Children) Apply(step, voice);
    return voice;
}

float ParsePitch(const Statement& statement, const std::string& word) {
    // A letter's index is its distance in semitones from C; the dots stand for the sharps between.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const auto number = [&](const std::string& text) {
        // A stand-alone statement with the same place lets a part of a word go through the usual
        // number parsing and its errors.
        return Statement{statement.Place, statement.Verb, {text}}.Number(0);
    };
    // A word that doesn't start with a capital from A to G, or is a single character, is read as
    // hertz.
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') {
        if (number(word) <= 0) statement.Fail("a pitch is above 0 Hz");
        return number(word);
    }
    const int accidental = (word[1] == '#') - (word[1] == 'b');
    // "F#4" gives 5 - 9 + 1 = -3 semitones from A, so 440 * 2^(-3/12), about 370 Hz. Octaves
    // change at C: "C4" is 9 semitones below "A4".
    const int semitones = static_cast<int>(kOctave.find(word[0])) - static_cast<int>(kOctave.find('A')) + accidental;
    const float octave = number(word.substr(accidental == 0 ? 1 : 2));
    return kConcertA * std::exp2(octave - 4 + static_cast<float>(semitones) / 12);
}

std::vector<float> ParsePitches(const Statement& statement, size_t first) {
    std::vector<float> pitches;
    // With no arguments left the loop still runs once, so that Word fails; the result is never
    // empty, which Glide relies on.
    for (size_t index = first; index < statement.Count() || pitches.empty(); ++index) {
        pitches.push_back(ParsePitch(statement, statement.Word(index)));
    }
    return pitches;
}

float ParseSeconds(const Statement& statement, size_t argument) {
    const float seconds = statement.Number(argument);
    // The message repeats kLongestSeconds by hand, so the two must change together.
    if (seconds < 0 || seconds > kLongestSeconds) statement.Fail("a time is between 0 and 600 seconds");
    return seconds;
}

}  // namespace bake
