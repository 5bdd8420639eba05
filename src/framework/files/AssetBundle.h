#pragma once

#include <map>
#include <memory>

#include "engine/core/Bytes.h"

/// A packed asset file: a JSON object from each asset's name to its file, in Base64.
class AssetBundle {
public:
    /// Throws when the file is damaged.
    explicit AssetBundle(ByteView file);

    /// Null when there is no asset of that name. `T` is any kind that `Resources::Load` takes.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) const {
        const auto found = _assets.find(name);
        return found == _assets.end() ? nullptr : T::Decode(found->second);
    }

private:
    std::map<std::string, Bytes> _assets;
};
