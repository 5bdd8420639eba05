#pragma once

#include <stdexcept>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"

/// Numbers as they are written in the United States, whatever the device's language.
namespace CultureConverter {

/// Takes a text or a number. Throws std::invalid_argument for a text that is no number.
inline double ToDouble(const FormatArgument& value) {
    const auto number = Strings::Parse<double>(Strings::ReplaceAll(value.ToString(), ",", ""));
    if (!number) throw std::invalid_argument("The text is not a number");
    return *number;
}

inline float ToSingle(const FormatArgument& value) { return static_cast<float>(ToDouble(value)); }

}  // namespace CultureConverter
