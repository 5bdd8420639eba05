#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;

/// Runs its node's particles only while the track is being built in one scenery.
class SceneryParticles final : public Component {
public:
    SceneryParticles(Handle<GamePlayScript> run, int scenery) : _run(run), _scenery(scenery) {}

private:
    void OnUpdate() override;

    Handle<GamePlayScript> _run;
    int _scenery;
};
