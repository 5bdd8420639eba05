#pragma once

#include <map>

#include "cash/InstanceComponentBase.h"

class Text;

/// Shows that requests are in flight: one element for each waiting name, made at its first use and kept.
class WaittingUI final : public InstanceComponentBase<WaittingUI> {
public:
    /// A new element goes under `parent`, or under the indicator when that is null.
    void Show(const std::string& name, Node* parent, const std::string& description);
    /// Waits under the name of `parent`.
    void Show(Node& parent, const std::string& description) { Show(parent.Name, &parent, description); }
    void Hide(const std::string& name);
    bool HasOpenedUI() const;

private:
    struct Cell {
        Handle<Node> gameObject;
        Handle<Text> text_desc;
    };

    void _Awake() override;
    Cell MakeCell(Node& parent) const;

    std::map<std::string, Cell> usedCells;
    Handle<Node> cellTemp;
};
