#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

/// A value over time, given by keys in rising order. It holds its first and last value outside them.
template <class T>
struct Curve {
    struct Key {
        float Time;
        T Value;
        /// Of the stretch that ends at this key.
        ::Ease Ease = Ease::Linear;
    };

    Curve(std::initializer_list<Key> keys) : Keys(keys) {}

    T Evaluate(float time) const {
        if (Keys.empty()) return T{};
        if (time <= Keys.front().Time) return Keys.front().Value;
        for (size_t i = 1; i < Keys.size(); ++i) {
            const Key& from = Keys[i - 1];
            const Key& to = Keys[i];
            if (time >= to.Time) continue;
            return Lerp(from.Value, to.Value, Eased(to.Ease, (time - from.Time) / (to.Time - from.Time)));
        }
        return Keys.back().Value;
    }

    std::vector<Key> Keys;
};
