/*
 * Lists enabled drawables on the stage; leaving moves the last one into the gap, so the list's
 * order is not kept.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Stage.h"

void Drawable::OnEnable() {
    auto& drawables = Stage::Instance().Drawables;
    _slot = drawables.size();
    drawables.push_back(this);
}

void Drawable::OnDisable() {
    auto& drawables = Stage::Instance().Drawables;
    drawables[_slot] = drawables.back();
    drawables[_slot]->_slot = _slot;
    drawables.pop_back();
}
