#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

/// Saves the picture as NAME.png in the folder that PIMLO_PICTURES names, when it names one, for a person to look at.
Bitmap Exhibit(Bitmap picture, std::string_view name);

/// For `EXPECT_TRUE`: the pixel is the colour 0xRRGGBB, give or take `tolerance` on each channel.
testing::AssertionResult Shows(Color32 pixel, std::uint32_t rgb, int tolerance = 2);
/// How many pixels of the picture show that colour.
int CountPixels(const Bitmap& picture, std::uint32_t rgb, int tolerance = 2);
