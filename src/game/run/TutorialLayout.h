#pragma once

#include <vector>

#include "engine/render/Rect.h"
#include "engine/scene/Node.h"

class GamePlayScript;
class LevelSegment;

/// Moves the tutorial's messages and hands, frame by frame, to where the hero, the boulder and the track ahead are
/// not, and opens the tap zone's shade around those of them that reach into it.
/// It works in the units of its own node, which fills the screen, from its centre.
class TutorialLayout final : public Component {
public:
    Handle<GamePlayScript> Run;
    /// The messages' plates, in the order in which they stack when shown together.
    std::vector<Handle<Node>> Plates;
    Handle<Node> Zone;
    /// The zone's shade in four pieces around its opening. Its top edge is drawn whole, over all that shows.
    std::vector<Handle<Node>> Shade;
    std::vector<Handle<Node>> Hands;

    struct Sight {
        /// The hero, the boulder, the danger ahead and the one after the turn: nothing may cover them.
        std::vector<Rect> Kept;
        /// The places of the track in view, best left clear.
        std::vector<Rect> Track;
        /// Around the hero and the danger ahead, which the hands keep away from.
        Rect Taught;
    };
    Sight WhatMustShow() const;

private:
    void OnUpdate() override;
    void PlacePlates(const Sight& sight, float blend);
    void PlaceHands(const Sight& sight, float blend);
    void OpenShade(const Sight& sight);
    Rect OnPanel(const std::vector<Vec3>& corners) const;
    /// Around the first unsafe places of `row` from `from` on, or its corner when there are none.
    Rect DangerFrom(const LevelSegment& row, int from) const;

    /// Where the stack of plates stands: its size, the centre's offset and the top's distance below the top.
    struct Spot {
        float Scale = 1, X = 0, Top = 0;
    };
    Spot _plates;
    float _handX = 0;
};
