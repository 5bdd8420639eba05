/*
 * Caches textures in a list ordered by use, with two maps of iterators into it: by name for
 * requests and by texture address for releases. A request for a cached image adds a reference and
 * moves its entry to the end; the first request for another name starts a load, and further ones
 * queue their handlers on it. A finished load enters the cache with one reference per waiting
 * handler, then unused images are evicted if the total is over budget, and last the handlers run.
 * The stored iterators rely on a list keeping them valid while other entries move or go.
 */
#include "framework/textures/ImageManager.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "framework/files/FileManager.h"
#include "framework/textures/LoadingManager.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

constexpr int kSmallestSide = 16;
constexpr int kBytesPerPixel = 4;
constexpr double kKibibyte = 1024;

/// A copy for each name, since a release finds its count by the texture.
TexturePtr MakeErrorTexture() {
    // If the packaged image is missing too, a 1 by 1 bitmap takes its place, so FinishLoad has a
    // texture to dereference.
    const TexturePtr packaged = Texture::Load("errorTex");
    return std::make_shared<Texture>(packaged ? packaged->Pixels() : Bitmap(1, 1), "errorTex", FilterMode::Point);
}

std::string LastPathComponent(const std::string& name) {
    // A backslash counts only when there is no forward slash. With neither, npos + 1 wraps round
    // to 0 and the whole name is returned.
    const size_t slash = name.rfind('/');
    return name.substr((slash != std::string::npos ? slash : name.rfind('\\')) + 1);
}

}  // namespace

int64_t ImageManager::EstimateSize(int width, int height, bool hasMipmaps) {
    // The 64-bit type keeps the product from overflowing an int. An 8 by 64 image counts as 16 by
    // 64, so 4096 bytes, or 5461 with mipmaps, whose chain of quarter-size levels adds about a
    // third.
    const auto stored = [](int side) { return int64_t{VelmoraUtils::PowerOfTwo(std::max(side, kSmallestSide))}; };
    const int64_t size = stored(width) * stored(height) * kBytesPerPixel;
    return hasMipmaps ? size * 4 / 3 : size;
}

void ImageManager::GetTexture(const std::string& name, ImageLoadFinishedHandler handler, bool) {
    if (const auto cached = _textures.find(name); cached != _textures.end()) {
        const UseOrder::iterator image = cached->second;
        image->AddReference();
        // Splicing relinks the node without copying it, so the iterators in both maps stay valid.
        _loadedImagesLRU.splice(_loadedImagesLRU.end(), _loadedImagesLRU, image);
        return handler(name, image->_strongReference);
    }
    const auto [loading, isNew] = _loadingImages.try_emplace(name);
    // Queued before the load starts: should FinishLoad run within that call, it takes the entry
    // with the handlers it holds by then.
    loading->second.DelegatesToCall.push_back(std::move(handler));
    if (isNew) FileManager::Instance().GetImageFileAsync(name, std::bind_front(&ImageManager::FinishLoad, this));
}

void ImageManager::FinishLoad(const std::string& name, TexturePtr texture) {
    if (!texture) texture = MakeErrorTexture();
    texture->Wrap = WrapMode::Clamp;

    // Taken out of the map before the handlers run, so one that requests the same name again finds
    // the cached image, and cannot change the list being walked.
    const LoadingImage loading = std::move(_loadingImages.extract(name).mapped());
    const auto& handlers = loading.DelegatesToCall;
    const int64_t size = EstimateSize(texture->Width(), texture->Height(), loading.GenerateMipmaps);
    // Three waiting handlers give a count of 3, to be matched by three releases. The count also
    // protects the new image from the eviction below.
    const auto image =
        _loadedImagesLRU.insert(_loadedImagesLRU.end(), {name, texture, size, static_cast<int>(handlers.size())});
    _textures[name] = image;
    _loadedImagesByReference[texture.get()] = image;
    _totalMemorySize += size;
    Evict(false);

    for (const ImageLoadFinishedHandler& handler : handlers) Debug::Guard([&] { handler(name, texture); });
}

void ImageManager::Evict(bool aggressive) {
    auto image = _loadedImagesLRU.begin();
    // Images in use are skipped, so the total can stay above the budget. With 45 MiB held and
    // unused images of 3 and 4 MiB at the front, both go, leaving 42 and then 38 MiB, and the loop
    // stops below 40.
    while (image != _loadedImagesLRU.end() && (aggressive || _totalMemorySize > _memoryBudget)) {
        if (image->IsUsed()) {
            ++image;
            continue;
        }
        _totalMemorySize -= image->memorySize;
        // Both map entries go first, because their keys are read from the list node that is erased
        // last.
        _textures.erase(image->_key);
        _loadedImagesByReference.erase(image->_strongReference.get());
        image = _loadedImagesLRU.erase(image);
    }
}

void ImageManager::ReleaseTexture(const TexturePtr& texture) {
    // A null texture, or one that Reset has dropped, is not found and is ignored. An image whose
    // count reaches 0 stays cached until an eviction takes it.
    const auto found = _loadedImagesByReference.find(texture.get());
    if (found != _loadedImagesByReference.end()) found->second->Release();
}

void ImageManager::PreCache(const std::string& name) {
    const auto precacher = _precachers.emplace(_precachers.end());
    // Registered before the request, since a cached image calls back inside GetTexture and would
    // otherwise be reported first. The list keeps the registered object's address fixed.
    LoadingManager::Instance().RegisterObjectToLoad(*precacher);
    GetTexture(name, [this, precacher](const std::string&, const TexturePtr& texture) {
        LoadingManager::Instance().ReportObjectLoaded(*precacher);
        _precachers.erase(precacher);
        ReleaseTexture(texture);
    });
}

// The table of loads is left alone because FinishLoad needs its entries; those images then enter
// the emptied cache. Textures already handed out live on through their holders' shared pointers.
void ImageManager::Reset() {
    _textures.clear();
    _loadedImagesByReference.clear();
    _loadedImagesLRU.clear();
    _totalMemorySize = 0;
}

void ImageManager::DumpContent() const {
    struct Row {
        const LoadedImage* Image;
        size_t Position;
    };
    std::vector<Row> rows;
    for (const LoadedImage& image : _loadedImagesLRU) rows.push_back({&image, rows.size()});
    // The positions were noted before sorting, so each row still shows its place in the order of
    // use, and the stable sort keeps that order among equal counts.
    std::ranges::stable_sort(rows, SortLoadedImages(), &Row::Image);

    for (const auto& [image, position] : rows) {
        Debug::Log(Format("{0}-{1} # {3} ({2:0.00}) Kb", image->_refCount, position,
                          static_cast<double>(image->memorySize) / kKibibyte,
                          Unicode::ToLower(LastPathComponent(image->_key))));
    }
    Debug::Log(Format("Total used :: {0:0.00}", static_cast<double>(_totalMemorySize) / kKibibyte));
}
