/*
 * Fetches a picture by its path and puts it on the node's Image. LoadImage registers with the
 * LoadingManager and keeps the handler and the choice of changing the sprite in members, which
 * OnSpriteLoaded reads when the texture comes. The texture held until then is given back first,
 * and the LoadingManager hears of the arrival last.
 */
#include "ui/widgets/textures/ContentImage.h"

#include <utility>

#include "engine/ui/UiTweens.h"
#include "framework/textures/LoadingManager.h"

namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

Image& ContentImage::image() {
    if (!_image) _image = Owner().Require<Image>();
    return *_image;
}

void ContentImage::OnStart() {
    ImageLoadedAndFaded = false;
    if (!ImagePath.empty() && !_isLoading) LoadImage(ImagePath);
}

void ContentImage::LoadImage(std::string path, ImageManager::ImageLoadFinishedHandler handler, bool changeSprite) {
    LoadingManager::Instance().RegisterObjectToLoad(*this);
    ImagePath = std::move(path);
    _callback = std::move(handler);
    _changeSprite = changeSprite && ForceTrashOldIfFailLoad;
    // Set before the request, so that a callback made at once can clear it.
    _isLoading = true;
    // The component may be gone when the texture arrives, so the callback holds a handle; without
    // an owner the texture is given back at once.
    ImageManager::Instance().GetTexture(ImagePath, [self = Handle(this)](const std::string& name, TexturePtr texture) {
        if (self) {
            self->OnSpriteLoaded(name, std::move(texture));
        } else {
            ImageManager::Instance().ReleaseTexture(texture);
        }
    });
}

void ContentImage::ReleaseTexture() {
    // The member is emptied as well, so a second call gives nothing back twice.
    if (_texture) ImageManager::Instance().ReleaseTexture(std::exchange(_texture, nullptr));
}

void ContentImage::OnSpriteLoaded(const std::string& name, TexturePtr texture) {
    ReleaseTexture();
    _texture = texture;
    if (_changeSprite) image().Sprite = Sprite::Whole(texture);
    // A copy, because the handler may start the next load.
    if (const auto handler = _callback) handler(name, texture);
    _isLoading = false;
    if (ActivateOnLoaded) Reveal();
    if (AutoSizeOnLoad && texture) image().Transform().SetSize(texture->Size());
    LoadingManager::Instance().ReportObjectLoaded(*this);
}

void ContentImage::Reveal() {
    image().SetEnabled(true);
    // Without a fade the flag is set at once and OnImageFinishedFading is not raised.
    if (!ProcessAFadeOnLoad) {
        ImageLoadedAndFaded = true;
        return;
    }
    image().Color.a = 0;
    Tweens::Fade(image(), 1, kFadeSeconds).SetEase(Ease::Linear).OnComplete([self = Handle(this)] {
        if (!self) return;
        self->OnImageFinishedFading.Raise();
        self->ImageLoadedAndFaded = true;
    });
}
