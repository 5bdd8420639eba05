#pragma once

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// Knows which objects are still loading, and says when all are done.
class LoadingManager {
public:
    static LoadingManager& Instance() { return Services::Get<LoadingManager>(); }

    /// Nothing is loading and no block is open.
    Event<> LoadingComplete;
    Event<const Object&> ObjectLoadingComplete;

    void RegisterObjectToLoad(const Object& object);
    void ReportObjectLoaded(const Object& object);
    /// Blocks nest, and hold back `LoadingComplete`.
    void BeginLoadingBlock() { ++_loadingBlock; }
    void EndLoadingBlock();
    /// Raises nothing.
    void ClearLoadingList() { _objSet.clear(); }

    /// Calls back now if it can, and otherwise subscribes to `LoadingComplete`.
    void WaitEverythingLoaded(const Object& owner, std::function<void()> callback);
    void Unsubscribe(const Object& owner) { LoadingComplete.Unsubscribe(owner); }

    bool EverythingLoaded() const { return NumberObjectLoading() == 0 && _loadingBlock == 0; }
    int NumberObjectLoading() const;
    bool IsLoaded(const Object& object) const;

private:
    /// An object that is destroyed half-way no longer counts.
    std::vector<Handle<const Object>> _objSet;
    int _loadingBlock = 0;
};
