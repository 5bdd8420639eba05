#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Fades or flashes an image, or a text when there is no image. Those on its own node serve when neither is set.
class FadingScript final : public Component {
public:
    using FadingEndCallback = std::function<void()>;

    Handle<Image> _image;
    Handle<Text> _text;
    bool LaunchFadeInOnStart = false;
    /// In real time.
    float DelayOfFadeInAtStart = 0;
    float FadeInAtStartDuration = 0;

    bool FadingOut() const { return _fadingOut; }

    /// A fade-out deactivates the node when it ends.
    void FadeTo(const Color& colour, float duration, bool fadeOut, FadingEndCallback callback = nullptr);
    void FadeFromTo(const Color& start, const Color& end, float duration, FadingEndCallback callback, bool fadeOut);
    /// There and back, after which the node is inactive and has the end colour.
    void Flash(const Color& start, const Color& end, float durationA, float durationB);

private:
    void OnStart() override;

    /// Activates the node and stops its fades. Null, with a warning, when there is nothing to fade.
    Graphic* Begin(bool fadeOut);
    Tween TweenColor(Graphic& graphic, const Color& to, float duration);
    void EndWith(const Tween& tween, Graphic& graphic, const Color& colour, FadingEndCallback callback);

    bool _fadingOut = false;
};
