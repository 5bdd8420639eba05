/*
 * Turns rendered pictures into test verdicts by comparing pixels with a 0xRRGGBB colour under one
 * shared tolerance rule, and can write a picture to disk on the way.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

namespace {

bool IsNear(Color32 pixel, std::uint32_t rgb, int tolerance) {
    const auto off = [&](int channel, int shift) { return std::abs(channel - static_cast<int>(rgb >> shift & 0xff)); };
    // The worst channel decides, so errors don't add up: against 0x262600 with tolerance 2, a red
    // of 0x28 passes and 0x29 fails.
    return std::max({off(pixel.R, 16), off(pixel.G, 8), off(pixel.B, 0)}) <= tolerance;
}

}  // namespace

Bitmap Exhibit(Bitmap picture, std::string_view name) {
    if (const char* folder = std::getenv("PIMLO_PICTURES")) {
        std::ofstream(fmt::format("{}/{}.png", folder, name), std::ios::binary) << picture.EncodePng();
    }
    // Handing the picture back lets a call wrap a screenshot inside an expectation.
    return picture;
}

testing::AssertionResult Shows(Color32 pixel, std::uint32_t rgb, int tolerance) {
    if (IsNear(pixel, rgb, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{:02x}{:02x}{:02x} is not {:06x}", pixel.R, pixel.G, pixel.B,
                                                      rgb);
}

int CountPixels(const Bitmap& picture, std::uint32_t rgb, int tolerance) {
    const auto matches = [&](Color32 pixel) { return IsNear(pixel, rgb, tolerance); };
    return static_cast<int>(std::ranges::count_if(picture.Pixels(), matches));
}
