/*
 * Picks a pooled block's look from its linked place when it is enabled, so the link must be set
 * before that.
 */
#include "game/look/BlockGuise.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"
#include "game/track/BlockScript.h"
#include "game/track/LevelSegment.h"

void BlockGuise::OnEnable() {
    const LevelBlock* place = Link->Block;
    if (!place || !(place->IsFalling() || place->isMoving())) return ShowOnly(*Plain);

    // Falling wins where a place is both.
    Node& look = place->IsFalling() ? *Falling : *Moving;
    ShowOnly(look);
    // Blocks are turned at random, but planks and arrows lie along the track.
    const Quat along = Yaw(Heading(place->Segment->GoingRight) - 90);
    // The inverse cancels the block's own turn: on a block at 90 degrees, a look meant for 0 gets
    // -90.
    look.SetLocalRotation(glm::conjugate(Owner().LocalRotation()) * along);
}

void BlockGuise::OnUpdate() {
    if (Moving && Moving->IsActiveSelf() && Link->Block && !Link->Block->isMoving()) ShowOnly(*Plain);
}

void BlockGuise::ShowOnly(Node& look) {
    for (Node* each : {Plain.Get(), Falling.Get(), Moving.Get()}) {
        if (each) each->SetActive(each == &look);
    }
}
