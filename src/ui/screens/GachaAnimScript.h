#pragma once

#include "engine/scene/Node.h"

class AudioSource;

/// Hears the events of the gacha door's clip, and passes the light that it animates on to the engine.
class GachaAnimScript final : public Component {
public:
    Handle<AudioSource> TorchSound;
    Handle<Node> CameraQuakeRoot;
    Color ambientLight = kWhite;

    void OpenDoor();
    void LightTorch();
    void EndOfAnim();

private:
    static constexpr Color kNoColorSet{0, 1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool PlaysForward() const;

    Color _lastSetColor = kNoColorSet;
};
