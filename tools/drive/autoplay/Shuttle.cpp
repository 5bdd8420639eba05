/*
 * Turns an object's position into a distance along its path, then moves that distance on at
 * constant speed and folds it back at either end.
 */
#include "drive/autoplay/Shuttle.h"

#include <cmath>

Shuttle::Shuttle(std::vector<Vec3> path, Vec3 position, Vec3 step)
    : _path(std::move(path)), _pace(std::copysign(glm::length(step), glm::dot(step, _path.back() - _path.front()))) {
    for (size_t i = 1; i < _path.size(); ++i) {
        const Vec3 leg = _path[i] - _path[i - 1];
        const float legLength = glm::length(leg);
        _travelled += glm::clamp(glm::dot(position - _path[i - 1], leg) / legLength, 0.f, legLength);
        _length += legLength;
    }
}

Vec3 Shuttle::At(int framesAhead) const {
    // On a path 10 long, a distance of 12 gives |12 - 20| = 8: two units back from the far end.
    float distance = std::abs(std::remainder(_travelled + _pace * static_cast<float>(framesAhead), 2 * _length));
    for (size_t i = 1; i < _path.size(); ++i) {
        const float legLength = glm::distance(_path[i - 1], _path[i]);
        if (distance < legLength) return Lerp(_path[i - 1], _path[i], distance / legLength);
        distance -= legLength;
    }
    return _path.back();
}
