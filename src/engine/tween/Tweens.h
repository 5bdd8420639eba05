#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Timeline.h"

class Node;

enum class TimeBase { Scaled, Unscaled };

struct Shake {
    float Seconds;
    float Strength;
    /// Swings a second.
    int Vibrato = 10;
    /// How many degrees each swing may stray from straight back.
    float Randomness = 90;
    bool FadeOut = true;
};

/// Makes and steers tweens. Each plays at once, first moves in the frame loop, and dies with its target.
namespace Tweens {

Tween Start(const Object& target, float seconds, std::unique_ptr<Motion> motion);

/// Tweens any value that `get` reads and `set` writes.
template <class Value, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, Value to, float seconds) {
    struct ValueMotion final : Motion {
        ValueMotion(Getter get, Setter set, Value to) : Get(std::move(get)), Set(std::move(set)), From(to), To(to) {}

        void Begin(bool relative) override {
            From = Get();
            if (!relative) return;
            if constexpr (std::is_same_v<Value, Quat>) {
                To = To * From;
            } else {
                To += From;
            }
        }
        void Apply(float progress) override { Set(progress == 1 ? To : Lerp(From, To, progress)); }

        Getter Get;
        Setter Set;
        Value From;
        Value To;
    };
    return Start(target, seconds, std::make_unique<ValueMotion>(std::move(get), std::move(set), to));
}

/// Tweens a field that lives as long as `target`.
template <class Value>
Tween Field(const Object& target, Value& field, std::type_identity_t<Value> to, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](const Value& value) { field = value; }, to, seconds);
}

// A node's local pose. A relative turn is about the parent's axes.
Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveZ(Node& node, float to, float seconds);
Tween Rotate(Node& node, Quat to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
/// From where it stands through `points`, in straight lines at an even pace.
Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds);
/// Ends where it began.
Tween ShakePosition(Node& node, const Shake& shake);

Sequence NewSequence(const Object& owner);
/// Never runs inside this call, not even after 0 seconds.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback, TimeBase time);

void Kill(const Object& target);
/// Takes the target's tweens to their ends at once, callbacks included. Endless ones are left alone.
void Complete(const Object& target);
/// Holds the tweens of this moment; later ones run.
void PauseAll();
void PlayAll();
/// Plays every tween from its beginning, delay included.
void RestartAll();
size_t Count();

/// For the frame loop.
void Update();

}  // namespace Tweens
