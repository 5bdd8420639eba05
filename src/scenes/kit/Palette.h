#pragma once

#include "engine/core/Math.h"

/// The screens' colours; the sprites are drawn from the same ones (art/palette.inc).
namespace Palette {

inline const Color kInk = Rgb(0x2a1a38);
inline const Color kNight = Rgb(0x3d2c55);
inline const Color kDusk = Rgb(0x57437a);
inline const Color kMist = Rgb(0xc9cdea);
inline const Color kLilac = Rgb(0xc38af5);
inline const Color kCream = Rgb(0xfbecc8);
inline const Color kWood = Rgb(0x6e3a30);
inline const Color kGold = Rgb(0xffcb2e);
inline const Color kGreen = Rgb(0x155a35);
inline const Color kLime = Rgb(0x6fd04b);
inline const Color kRed = Rgb(0x8a1c42);
inline const Color kTeal = Rgb(0x11767f);
inline const Color kGrey = Rgb(0x6f6d8a);
inline const Color kDim = Rgb(0x241048, 0.8f);
inline const Color kClear{0};

}  // namespace Palette
