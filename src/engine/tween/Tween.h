#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

class Timeline;

enum class LoopType { Restart, Yoyo };

/// A reference to a running tween (see `Tweens`). Once that has finished or been killed, every call does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    /// The start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    /// A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsAlive() const;
    /// Leaves the value where it is, and calls nothing.
    void Kill() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change&& change) const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens on one time line. A tween that is added runs on the sequence's clock, and must be set up before it is added.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After all that it holds so far.
    Sequence Append(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
};
