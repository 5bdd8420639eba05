#include "cash/WaittingUI.h"

#include <algorithm>

#include "cash/ChildPath.h"
#include "engine/ui/Text.h"

void WaittingUI::_Awake() {
    cellTemp = ChildAt(Owner(), "CellTemp");
    cellTemp->SetActive(false);
}

void WaittingUI::Show(const std::string& name, Node* parent, const std::string& description) {
    Cell& cell = usedCells[name];
    if (!cell.gameObject) cell = MakeCell(parent ? *parent : Owner());
    cell.gameObject->SetActive(true);
    cell.text_desc->Owner().SetActive(!description.empty());
    cell.text_desc->Value = description;
}

void WaittingUI::Hide(const std::string& name) {
    const auto used = usedCells.find(name);
    if (used != usedCells.end() && used->second.gameObject) used->second.gameObject->SetActive(false);
}

bool WaittingUI::HasOpenedUI() const {
    return std::ranges::any_of(
        usedCells, [](const auto& used) { return used.second.gameObject && used.second.gameObject->IsActiveSelf(); });
}

WaittingUI::Cell WaittingUI::MakeCell(Node& parent) const {
    Node& copy = parent.AddCopy(*cellTemp);
    copy.Name = "Waitting_" + parent.Name;
    return {copy, ChildAt<Text>(copy, "Content/Text")};
}
