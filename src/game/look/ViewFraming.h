#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;
class Node;

/// Keeps the hero and the corner that it runs to clear of the screen's sides. The run's pivot eases across the
/// diagonal between the middles of every second segment, so that the far end of a long row can lie beyond a side;
/// this slides the view across from the middle of the hero's row to the middle of the next as the hero runs it, and
/// widens the view of a narrow screen while a row is too long for it. It changes nothing that the run decides.
class ViewFraming final : public Component {
public:
    Handle<GamePlayScript> Run;
    /// The node between the camera's pivot and the rest of the look's shifts.
    Handle<Node> Shift;

private:
    void OnUpdate() override;
    /// Across the track's diagonal: where the middle of the view belongs, and how far from it the farthest of the
    /// hero and the corners it must show lies.
    struct Frame {
        float Middle = 0;
        float Reach = 0;
    };
    /// False while the view should stay as it is.
    bool FindFrame(Frame& frame) const;

    Frame _frame;
    /// From the menu's view, 0, to the framed one, 1.
    float _blend = 0;
};
