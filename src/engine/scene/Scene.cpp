/*
 * Runs the components of the tree through the steps of a frame and frees what was destroyed.
 * StartPending flattens the live ones into a schedule, which the updates walk as it stands. The
 * schedule holds plain pointers, so DestroyDoomed empties it before freeing, and it stays empty
 * until the next StartPending.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/core/Logger.h"

void Scene::StartPending() {
    // An OnStart that enables or moves components makes the schedule stale again, hence another
    // pass; the started flag keeps earlier ones from starting twice.
    while (std::exchange(_scheduleIsStale, false)) {
        _schedule.clear();
        Schedule(_root);
        for (Component* component : _schedule) {
            if (component->_live && !std::exchange(component->_started, true)) component->Call(&Component::OnStart);
        }
    }
}

void Scene::Schedule(Node& node) {
    for (const auto& component : node._components) {
        component->_scheduled = component->_live;
        if (component->_live) _schedule.push_back(component.get());
    }
    for (const auto& child : node._children) {
        if (child->_active) Schedule(*child);
    }
}

void Scene::FixedUpdate() { CallScheduled(&Component::OnFixedUpdate); }

void Scene::Update() { CallScheduled(&Component::OnUpdate); }

void Scene::CallScheduled(void (Component::*hook)()) {
    for (Component* component : _schedule) {
        if (component->_scheduled) component->Call(hook);
    }
}

void Scene::NotifyInBackground(bool inBackground) {
    StartPending();
    for (Component* component : _schedule) {
        if (component->_live) Logger::Guard([&] { component->OnApplicationFocus(!inBackground); });
        if (component->_live) Logger::Guard([&] { component->OnApplicationPause(inBackground); });
    }
}

void Scene::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        _schedule.clear();
        _scheduleIsStale = true;
        // Hooks may doom more while this runs; those land in the emptied member list and are met
        // later in the loop.
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->Owner()._components, [&](const auto& owned) { return owned.get() == component; });
        }
        for (Node* node : std::exchange(_doomedNodes, {})) {
            // It was freed already, along with a doomed ancestor.
            if (!node) continue;
            // Listed first, since an OnDestroy hook may change the tree and a Walk must not meet
            // that.
            std::vector<Component*> components;
            node->Walk([&](Node& part) {
                for (const auto& component : part._components) components.push_back(component.get());
            });
            for (Component* component : components) Retire(*component);
            // Dropping the returned pointer frees the node and all below it.
            node->Detach();
        }
    }
}

void Scene::Retire(Component& component) {
    if (std::exchange(component._created, false)) component.Call(&Component::OnDestroy);
}

void Scene::Clear() {
    // Every node is disabled before the first is freed, so that no hook meets a half-dismantled scene.
    while (_root.ChildCount() > 0) {
        for (Node* node : _root.Children()) node->Destroy();
        DestroyDoomed();
    }
}
