#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;
class Node;

/// Makes a fall that the run has already lost readable: the stumble over the edge, a cry, the tumble, and a view that
/// slides across to keep the hero in sight. It changes nothing that the run decides.
class FallWatch final : public Component {
public:
    Handle<GamePlayScript> Run;
    /// The node between the camera's pivot and its shake root, which only the look moves.
    Handle<Node> ViewShift;

private:
    void OnUpdate() override;
    bool IsPlunging() const;
    void KeepInSight(bool follow);
    void DrawInFront(bool inFront);

    float _groundHeight = 0;
    /// The hero last stood on a corner that it had not turned onto, running that way.
    bool _leftCornerUnturned = false;
    bool _goingRightThen = true;
    bool _plunging = false;
    /// The model whose materials are drawn in front of everything.
    Handle<Node> _pulledForward;
};
