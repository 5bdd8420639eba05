#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Services.h"

class Texture;

/// The texture cache: each image is loaded once, counted while in use, and dropped when memory runs short.
class ImageManager {
public:
    using ImageLoadFinishedHandler = std::function<void(const std::string& name, std::shared_ptr<Texture> texture)>;

    static ImageManager& Instance() { return Services::Get<ImageManager>(); }

    /// Calls back at once for a cached image. One that fails to load looks like "errorTex".
    /// Every texture handed out must go back through `ReleaseTexture`. Mipmaps are never made.
    void GetTexture(const std::string& name, ImageLoadFinishedHandler handler, bool generateMipmaps = false);
    void ReleaseTexture(const std::shared_ptr<Texture>& texture);
    /// Loads the image without holding on to it.
    void PreCache(const std::string& name);

    /// Loads under way go on.
    void Reset();
    void DumpContent() const;

    int64_t TotalMemorySize() const { return _totalMemorySize; }
    /// What the graphics device is assumed to spend on a texture.
    static int64_t EstimateSize(int width, int height, bool hasMipmaps);

private:
    struct LoadedImage {
        std::string _key;
        std::shared_ptr<Texture> _strongReference;
        int64_t memorySize;
        int _refCount;

        bool IsUsed() const { return _refCount > 0; }
        void AddReference() { ++_refCount; }
        void Release() { _refCount = std::max(_refCount - 1, 0); }
    };

    struct LoadingImage {
        bool GenerateMipmaps = false;
        std::vector<ImageLoadFinishedHandler> DelegatesToCall;
    };

    /// Stands for one precached image in the LoadingManager.
    struct ImagePrecacher : Object {};

    /// The most references first.
    struct SortLoadedImages {
        bool operator()(const LoadedImage* a, const LoadedImage* b) const { return a->_refCount > b->_refCount; }
    };

    static constexpr int64_t _memoryBudget = 40 << 20;

    using UseOrder = std::list<LoadedImage>;

    void FinishLoad(const std::string& name, std::shared_ptr<Texture> texture);
    /// Aggressive eviction drops every unused image, whatever the total.
    void Evict(bool aggressive);

    /// Least recently used first.
    UseOrder _loadedImagesLRU;
    std::map<std::string, UseOrder::iterator> _textures;
    std::map<const Texture*, UseOrder::iterator> _loadedImagesByReference;
    std::map<std::string, LoadingImage> _loadingImages;
    std::list<ImagePrecacher> _precachers;
    int64_t _totalMemorySize = 0;
};
