#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "framework/textures/ImageManager.h"

/// Gives the image on its node a picture from the texture cache.
class ContentImage final : public Component {
public:
    using ImageLoadEvents = Event<>;

    /// Enables the image when the picture arrives, with a fade if asked.
    bool ActivateOnLoaded = false;
    bool ProcessAFadeOnLoad = false;
    bool AutoSizeOnLoad = false;
    /// Loaded at the start.
    std::string ImagePath;
    /// Without it the sprite is never replaced.
    bool ForceTrashOldIfFailLoad = true;
    bool ImageLoadedAndFaded = false;
    ImageLoadEvents OnImageFinishedFading;

    Image& image();

    void LoadImage(std::string path, ImageManager::ImageLoadFinishedHandler handler = nullptr,
                   bool changeSprite = true);
    void ReleaseTexture();

private:
    void OnStart() override;
    void OnDestroy() override { ReleaseTexture(); }

    void OnSpriteLoaded(const std::string& name, TexturePtr texture);
    void Reveal();

    bool _isLoading = false;
    Handle<Image> _image;
    ImageManager::ImageLoadFinishedHandler _callback;
    bool _changeSprite = false;
    TexturePtr _texture;
};
