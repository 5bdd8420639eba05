#pragma once

#include "cash/ChildPath.h"
#include "cash/fields/BaseCell.h"

/// The makings of a list of cells: where they go, their template and their measures.
struct CellMould {
    CellMould(RectTransform& parent, float spacing)
        : cellSpace(spacing),
          cellTemp(ChildAt(parent.Owner(), "CellTemp")),
          content(parent),
          cellWidth(RectTransform::Of(*cellTemp).Size().x),
          cellHeight(RectTransform::Of(*cellTemp).Size().y) {}

    float cellSpace;
    std::vector<std::unique_ptr<BaseCell>> cells;
    Handle<Node> cellTemp;
    Handle<RectTransform> content;
    float cellWidth;
    float cellHeight;
};
