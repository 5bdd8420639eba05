/*
 * Keeps enabled overlays in the stage's list by ascending SortOrder; one of equal order goes in
 * after those already there.
 */
#include "engine/render/Overlay.h"

#include <algorithm>

#include "engine/render/Stage.h"

void Overlay::OnEnable() {
    auto& overlays = Stage::Instance().Overlays;
    overlays.insert(std::ranges::upper_bound(overlays, SortOrder, {}, &Overlay::SortOrder), this);
}

void Overlay::OnDisable() { std::erase(Stage::Instance().Overlays, this); }
