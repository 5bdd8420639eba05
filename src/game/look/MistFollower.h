#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;

/// Keeps the mist just below the track, which goes down and down, and over its end, where it grows.
class MistFollower final : public Component {
public:
    Handle<GamePlayScript> Run;

private:
    void OnUpdate() override;
    void FollowDepth();
    void CoverTrackEnd();

    /// The height of the underside of the track's blocks, where the hero was last seen on it.
    float _trackLevel = 0;
};
