/*
 * Runs layered state machines of clips. In each frame UpdateAll visits the enabled animators, and
 * every layer first takes a transition and then advances, samples its clip and fires the events
 * that have come due. Triggers and parameters belong to the animator, so a trigger that one layer
 * consumes is gone for the layers after it. Events may change the state or stop the animator in
 * the middle of this, so playback checks for that as it goes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

AnimatorState& AnimatorState::On(std::string trigger, std::string state) {
    _transitions.push_back({std::move(trigger), nullptr, std::move(state)});
    return *this;
}

AnimatorState& AnimatorState::When(Condition condition, std::string state) {
    _transitions.push_back({"", std::move(condition), std::move(state)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    _next = std::move(state);
    return *this;
}

AnimatorState& AnimatorState::PacedBy(std::string parameter) {
    _paceParameter = std::move(parameter);
    return *this;
}

void Animator::Layer::Enter(size_t state) {
    Current = state;
    Time = 0;
    NextEvent = 0;
    // Rises even when a state is entered anew from itself, which Current alone would not show.
    ++Entries;
}

void Animator::Layer::Enter(std::string_view state) {
    const auto found = std::ranges::find(States, state, &AnimatorState::_name);
    if (found == States.end()) throw std::logic_error("No animator state named " + std::string(state));
    Enter(found - States.begin());
}

AnimatorState& Animator::AddState(std::string name, Clip clip, size_t layer) {
    if (layer >= _layers.size()) _layers.resize(layer + 1);
    // A deque keeps the returned reference valid while more states are added, so calls can be
    // chained on it later.
    return _layers[layer].States.emplace_back(std::move(name), std::move(clip));
}

void Animator::SetTrigger(std::string_view name) {
    if (IsLive()) _triggers.emplace(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = _parameters.find(name); found != _parameters.end()) {
        found->second = value;
    } else {
        _parameters.emplace(name, value);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, size_t layer) {
    _layers.at(layer).Enter(state);
    _stopped = false;
}

const std::string& Animator::CurrentState(size_t layer) const {
    return _layers.at(layer).States.at(_layers[layer].Current)._name;
}

void Animator::OnEnable() { Services::Get<Roster<Animator>>().Join(*this); }

void Animator::OnDisable() {
    Services::Get<Roster<Animator>>().Leave(*this);
    // Done on leaving rather than on showing, so that a Play made while inactive still holds when
    // the animator next shows.
    Rebind();
}

void Animator::Rebind() {
    _triggers.clear();
    _stopped = false;
    for (Layer& layer : _layers) layer.Enter(0);
}

float Animator::ClipLength(std::string_view state) const {
    for (const Layer& layer : _layers) {
        for (const AnimatorState& candidate : layer.States) {
            if (candidate._name == state) return candidate._clip.Length();
        }
    }
    return 0;
}

void Animator::UpdateAll() {
    Services::Get<Roster<Animator>>().ForEach([](Animator& animator) {
        for (Layer& layer : animator._layers) {
            if (!animator.IsLive() || animator._stopped || layer.States.empty()) continue;
            Logger::Guard([&] {
                animator.TakeTransition(layer);
                animator.Advance(layer, Time::Delta() * animator.Speed);
            });
        }
    });
}

void Animator::TakeTransition(Layer& layer) {
    for (const auto& transition : layer.States[layer.Current]._transitions) {
        // A condition decides alone; otherwise the erase both tests the trigger and consumes it.
        // An ignored trigger has no target, so the search goes on after it.
        const bool open = transition.Condition ? transition.Condition(*this) : _triggers.erase(transition.Trigger) > 0;
        if (open && !transition.To.empty()) return layer.Enter(transition.To);
    }
}

void Animator::Advance(Layer& layer, float seconds) {
    const AnimatorState& state = layer.States[layer.Current];
    const Clip& clip = state._clip;
    // A pace parameter that was never set reads as 0 and holds the clip still.
    layer.Time += seconds * (state._paceParameter.empty() ? 1 : GetFloat(state._paceParameter));

    if (clip.IsLooping() && clip.Length() > 0 && layer.Time >= clip.Length()) {
        // The end of a round fires its events before the time wraps. In a clip of 2 seconds, a
        // time of 2.5 fires what is left up to 2, then becomes 0.5 and starts again from the first
        // event.
        if (!FireEvents(layer)) return;
        layer.Time = std::fmod(layer.Time, clip.Length());
        layer.NextEvent = 0;
    }
    layer.Time = std::min(layer.Time, clip.Length());
    clip.Sample(layer.Time);
    // A state left by an event must not be followed by its own successor as well. Without a
    // successor the time rests at the end, and the last pose is sampled in every frame.
    if (FireEvents(layer) && layer.Time >= clip.Length() && !state._next.empty()) layer.Enter(state._next);
}

// False when an event has left the state.
bool Animator::FireEvents(Layer& layer) {
    const auto& events = layer.States[layer.Current]._clip.Events();
    const unsigned entries = layer.Entries;
    while (layer.NextEvent < events.size() && events[layer.NextEvent].Time <= layer.Time) {
        // The index moves on before the call, because an event that enters a state sets it back to
        // 0.
        Logger::Guard(events[layer.NextEvent++].Call);
        if (layer.Entries != entries) return false;
    }
    return true;
}
