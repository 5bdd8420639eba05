#pragma once

#include <any>

#include "engine/ui/Image.h"

/// A blink of yellow on the image of its node.
class Flash final : public Component {
public:
    Image* FlashImage() const { return _flashImage; }
    void SetFlashImage(Image* image) { _flashImage = image; }

    void FlashNow(const Object* sender = nullptr, const std::any& eventData = {});

private:
    void OnStart() override { _flashImage = Owner().Get<Image>(); }

    Handle<Image> _flashImage;
};
