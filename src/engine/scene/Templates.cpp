/*
 * Keeps templates under one inactive node, where their recipes run but their hooks do not, and
 * builds the registered ones on first request.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/scene/Scene.h"

namespace {

struct Catalogue {
    struct Entry {
        ::Recipe Recipe;
        Handle<Node> Built;
    };

    Catalogue() : Shelf(Scene::Root().AddChild("Templates")) { Shelf->SetActive(false); }

    Handle<Node> Shelf;
    std::map<std::string, Entry, std::less<>> Entries;
};

}  // namespace

Node& Templates::Make(std::string name, Recipe recipe) {
    return Services::Get<Catalogue>().Shelf->AddChild(std::move(name), std::move(recipe));
}

void Templates::Register(std::string name, Recipe recipe) {
    // Registering a name again also clears its built node, so the next Find runs the new recipe.
    Services::Get<Catalogue>().Entries[std::move(name)] = {std::move(recipe)};
}

Node* Templates::Find(std::string_view name) {
    auto& entries = Services::Get<Catalogue>().Entries;
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    auto& entry = found->second;
    // A template that was destroyed reads as null here and is built again.
    if (!entry.Built) entry.Built = Make(found->first, entry.Recipe);
    return entry.Built;
}
