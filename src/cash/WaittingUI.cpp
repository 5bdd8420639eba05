#include "cash/WaittingUI.h"

#include <algorithm>

#include "cash/ChildPath.h"
#include "engine/ui/Text.h"

void WaittingUI::_Awake() {
    _cellTemp = ChildAt(Owner(), "CellTemp");
    _cellTemp->SetActive(false);
}

void WaittingUI::Show(const std::string& name, Node* parent, const std::string& description) {
    Cell& cell = _usedCells[name];
    if (!cell.gameObject) cell = MakeCell(parent ? *parent : Owner());
    cell.gameObject->SetActive(true);
    cell.text_desc->Owner().SetActive(!description.empty());
    cell.text_desc->Value = description;
}

void WaittingUI::Hide(const std::string& name) {
    const auto used = _usedCells.find(name);
    if (used != _usedCells.end() && used->second.gameObject) used->second.gameObject->SetActive(false);
}

bool WaittingUI::HasOpenedUI() const {
    return std::ranges::any_of(
        _usedCells, [](const auto& used) { return used.second.gameObject && used.second.gameObject->IsActiveSelf(); });
}

WaittingUI::Cell WaittingUI::MakeCell(Node& parent) const {
    Node& copy = parent.AddCopy(*_cellTemp);
    copy.Name = "Waitting_" + parent.Name;
    return {copy, ChildAt<Text>(copy, "Content/Text")};
}
