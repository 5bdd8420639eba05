#pragma once

#include "engine/ui/RectTransform.h"

/// A hold on one node of the scene, which it activates.
class BaseCell : public Object {
public:
    explicit BaseCell(Node& node) : gameObject(node), rectTransform(node.Get<RectTransform>()) { node.SetActive(true); }

    Handle<Node> gameObject;
    /// Null when the node has no rectangle.
    Handle<RectTransform> rectTransform;

    bool activeSelf() const { return gameObject->IsActiveSelf(); }
    void SetActiveSelf(bool active) { gameObject->SetActive(active); }
};
