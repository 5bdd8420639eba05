#pragma once

#include <span>
#include <vector>

#include "engine/input/InputEvent.h"

class BackKeyCatcher;

/// The pointer and the keys as they stand in this frame.
class Input {
public:
    static Input& Instance();

    /// Queues an event for the next frame.
    void Post(InputEvent event) { _queued.push_back(std::move(event)); }
    /// Makes the queued events those of this frame.
    void BeginFrame();
    std::span<const InputEvent> Events() const { return _events; }

    /// In pixels from the bottom left. In a frame with a key press it is the bottom centre, so that any key plays.
    Vec2 PointerPosition() const;
    bool PointerPressed() const { return _frame.PointerPressed; }

    /// A key other than the back key went down, and no field or web view took it.
    bool AnyKeyPressed() const { return _frame.KeyPressed; }
    /// Never while a `BackKeyCatcher` is enabled.
    bool BackPressed() const { return _frame.BackPressed && _backCatchers.empty(); }
    bool BackReleased() const { return _frame.BackReleased; }

    /// Set while something is being typed into.
    bool KeyboardCaptured = false;

private:
    friend class BackKeyCatcher;

    struct Edges {
        bool PointerPressed, KeyPressed, BackPressed, BackReleased;
    };

    void Apply(const InputEvent& event);

    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;
    Vec2 _pointer{};
    Edges _frame{};
    std::vector<BackKeyCatcher*> _backCatchers;
};
