/*
 * Derives whether a component is live from its own switch, its node and its doom, and calls a hook
 * through Logger::Guard when that changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Logger.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncLive();
}

void Component::Destroy() {
    if (_doomed) return;
    _doomed = true;
    Scene::Instance()._doomedComponents.emplace_back(this);
    SyncLive();
}

void Component::Call(void (Component::*hook)()) {
    Logger::Guard([&] { (this->*hook)(); });
}

void Component::CreateIfDue() {
    if (_created || _doomed || !_owner->IsActive()) return;
    _created = true;
    Call(&Component::OnCreate);
}

void Component::SyncLive() {
    const bool live = _created && _enabled && !_doomed && _owner->IsActive();
    if (live == _live) return;
    _live = live;
    // Takes it out of an update walk in progress; switched off and on again, it waits for the next
    // rebuild.
    _scheduled = false;
    Scene::Instance()._scheduleIsStale = true;
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}
