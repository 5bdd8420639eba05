#include "support/Listening.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Listening {

float WorstShareAbove(const AudioClip& clip, float hertz) {
    const int length = clip.SampleRate() / 100;
    const auto firstBin = static_cast<int>(std::ceil(hertz * static_cast<float>(length) / clip.SampleRate()));
    const int bins = (length + 1) / 2 - firstBin;
    if (bins <= 0) return -300;
    // A Hann window, so that a low tone does not leak into the top, and a table of the high bins' waves.
    std::vector<double> window(length), cosines(static_cast<size_t>(bins) * length), sines(cosines.size());
    for (int i = 0; i < length; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / length);
        for (int bin = 0; bin < bins; ++bin) {
            const double angle = 2 * std::numbers::pi * (firstBin + bin) * i / length;
            cosines[bin * length + i] = std::cos(angle);
            sines[bin * length + i] = std::sin(angle);
        }
    }
    constexpr double kFloor = 1e-6;
    const auto samples = clip.Samples();
    const auto frames = std::ssize(samples) / clip.Channels();
    double worst = 1e-30;
    std::vector<double> stretch(length);
    // Half a stretch apart, so that a click at the edge of one is in the middle of the next.
    for (ptrdiff_t start = 0; start + length <= frames; start += length / 2) {
        for (int channel = 0; channel < clip.Channels(); ++channel) {
            double plain = 0;
            double windowed = 0;
            for (int i = 0; i < length; ++i) {
                const double sample = samples[(start + i) * clip.Channels() + channel] / kFullScale;
                plain += sample * sample;
                stretch[i] = sample * window[i];
                windowed += stretch[i] * stretch[i];
            }
            if (plain / length < kFloor * kFloor || windowed == 0) continue;
            double high = 0;
            for (int bin = 0; bin < bins; ++bin) {
                double real = 0;
                double imaginary = 0;
                for (int i = 0; i < length; ++i) {
                    real += stretch[i] * cosines[bin * length + i];
                    imaginary += stretch[i] * sines[bin * length + i];
                }
                high += real * real + imaginary * imaginary;
            }
            // By Parseval, with each bin standing for its mirror too.
            worst = std::max(worst, 2 * high / (length * windowed));
        }
    }
    return static_cast<float>(10 * std::log10(worst));
}

}  // namespace Listening
