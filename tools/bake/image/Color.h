#pragma once

#include <cstddef>
#include <cstdint>

namespace bake {

struct Statement;

/// Straight RGBA. On models and their textures, alpha 0 marks a colour that glows.
struct Color {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    bool operator==(const Color&) const = default;
    bool IsClear() const { return *this == Color{}; }
};

/// Reads an argument written RRGGBB or RRGGBBAA.
Color ParseColor(const Statement& statement, size_t argument);

}  // namespace bake
