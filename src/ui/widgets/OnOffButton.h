#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Handlers.h"
#include "framework/CallbackInvoker.h"

/// A switch. It flips when the finger goes down, and reports its state, as a bool, when the finger comes up.
class OnOffButton final : public Component, public PointerHandler {
public:
    Handle<Node> OffPanel;
    Handle<Node> OnPanel;

    void RegisterActionCallback(CallbackInvoker::EventCallback callback) { _callback = std::move(callback); }
    /// Keeps the present callback when given none.
    void Initialize(bool on, CallbackInvoker::EventCallback callback = nullptr);
    /// Shows the panel of its state.
    void ChangeSetup();

private:
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

    bool _onIsActive = false;
    CallbackInvoker::EventCallback _callback;
};
