#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

class Animator;

/// A clip, and the ways out of it. Of those that are open, the one added first is taken.
class AnimatorState {
public:
    using Condition = std::function<bool(const Animator&)>;

    AnimatorState(std::string name, Clip clip) : _name(std::move(name)), _clip(std::move(clip)) {}

    /// Consumes `trigger` and goes to `state`.
    AnimatorState& On(std::string trigger, std::string state);
    /// Consumes `trigger` and stays.
    AnimatorState& Ignore(std::string trigger) { return On(std::move(trigger), ""); }
    AnimatorState& When(Condition condition, std::string state);
    /// Goes to `state` when the clip has ended.
    AnimatorState& Then(std::string state);
    /// Plays at the speed that this float parameter gives.
    AnimatorState& PacedBy(std::string parameter);

private:
    friend class Animator;

    struct Transition {
        std::string Trigger;
        AnimatorState::Condition Condition;
        std::string To;
    };

    std::string _name;
    Clip _clip;
    std::vector<Transition> _transitions;
    std::string _next;
    std::string _paceParameter;
};

/// A state machine of clips, on one or more layers that play side by side in game time.
/// Deactivating its node returns it to its first states and clears its triggers.
class Animator final : public Component {
public:
    float Speed = 1;

    /// The first state of a layer is where it starts.
    AnimatorState& AddState(std::string name, Clip clip, size_t layer = 0);

    /// It stays set until a transition consumes it. An inactive animator drops it.
    void SetTrigger(std::string_view name);
    // Flags and floats are kept while it is inactive.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Plays that state from its start: now, or when the animator next shows.
    void Play(std::string_view state, size_t layer = 0);
    /// Back to the first states, with no trigger set.
    void Rebind();
    /// Holds every layer until the next `Play`, or until it is shown anew.
    void Stop() { _stopped = true; }
    const std::string& CurrentState(size_t layer = 0) const;
    /// Of that state's clip, in seconds; 0 when there is no such state.
    float ClipLength(std::string_view state) const;

    /// For the frame loop.
    static void UpdateAll();

private:
    struct Layer {
        std::deque<AnimatorState> States;
        size_t Current = 0;
        float Time = 0;
        size_t NextEvent = 0;
        /// Counts state changes, so that playback notices when one of its own events has made one.
        unsigned Entries = 0;

        void Enter(size_t state);
        void Enter(std::string_view state);
    };

    void OnEnable() override;
    void OnDisable() override;

    void TakeTransition(Layer& layer);
    void Advance(Layer& layer, float seconds);
    bool FireEvents(Layer& layer);

    std::deque<Layer> _layers;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, float, std::less<>> _parameters;
    bool _stopped = false;
};
