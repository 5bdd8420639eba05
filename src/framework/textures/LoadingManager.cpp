/*
 * Keeps handles to pending objects and a depth of nested blocks, and raises LoadingComplete when a
 * report or the end of a block finds nothing pending and no block open.
 */
#include "framework/textures/LoadingManager.h"

#include <algorithm>

#include "framework/Debug.h"

void LoadingManager::RegisterObjectToLoad(const Object& object) {
    // IsLoaded only means "not in the list", so this test keeps an object from being entered
    // twice.
    if (IsLoaded(object)) _objSet.emplace_back(object);
}

void LoadingManager::ReportObjectLoaded(const Object& object) {
    // Handles to destroyed objects are swept out here as well.
    std::erase_if(_objSet, [&](const Object* each) { return !each || each == &object; });
    ObjectLoadingComplete.Raise(object);
    if (EverythingLoaded()) LoadingComplete.Raise();
}

void LoadingManager::EndLoadingBlock() {
    // An unmatched call takes the depth from 0 to -1; putting it back to 0 lets the next block
    // count as 1 again.
    if (--_loadingBlock < 0) {
        _loadingBlock = 0;
        Debug::LogError("Invalid Loading block depth");
    }
    if (EverythingLoaded()) LoadingComplete.Raise();
}

void LoadingManager::WaitEverythingLoaded(const Object& owner, std::function<void()> callback) {
    if (EverythingLoaded()) return callback();
    LoadingComplete.Subscribe(owner, std::move(callback));
}

int LoadingManager::NumberObjectLoading() const {
    return static_cast<int>(std::ranges::count_if(_objSet, [](const Object* each) { return each != nullptr; }));
}

bool LoadingManager::IsLoaded(const Object& object) const {
    return std::ranges::none_of(_objSet, [&](const Object* each) { return each == &object; });
}
