#pragma once

#include <string>

#include "engine/ui/Image.h"

/// Tells the owner of a partner's phone of the two characters that were given. It holds its picture only while shown.
class NerioGiftPopup final : public Component {
public:
    /// The name of a packaged image.
    std::string RawImgNameInRessources;
    Handle<Image> ImgTarget;
    /// The size expected; the picture's own wins.
    int Width = 0;
    int Height = 0;

    void Close();
    void GoToSelector();

private:
    void OnEnable() override;

    TexturePtr _texture;
};
