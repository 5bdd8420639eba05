/*
 * Flips its state on press, swaps the panels a moment later through `CallbackInvoker`, and reports
 * the state on release.
 */
#include "ui/widgets/OnOffButton.h"

namespace {

constexpr float kLookDelay = 0.1f;

}  // namespace

void OnOffButton::Initialize(bool on, CallbackInvoker::EventCallback callback) {
    if (callback) _callback = std::move(callback);
    _onIsActive = on;
    ChangeSetup();
}

void OnOffButton::ChangeSetup() {
    OnPanel->SetActive(_onIsActive);
    OffPanel->SetActive(!_onIsActive);
}

void OnOffButton::OnPointerDown(Vec2 /*position*/) {
    _onIsActive = !_onIsActive;
    // Holds a handle, so a switch destroyed during the delay is skipped. The state is read when
    // the call runs, so quick flips end on the latest one.
    const auto changeLook = [self = Handle(this)](const std::any&) {
        if (self) self->ChangeSetup();
    };
    CallbackInvoker::Instance().InvokeCallback(changeLook, {}, kLookDelay);
}

void OnOffButton::OnPointerUp(Vec2 /*position*/) {
    if (_callback) _callback(_onIsActive);
}
