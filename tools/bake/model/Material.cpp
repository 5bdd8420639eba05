/*
 * Turns material statements into named functions that give a texel its colour. The functions live
 * in a deque and the name table holds their addresses, with null for air. Statements act in order,
 * so a seed affects the patterns after it and not those before.
 */
#include "bake/model/Material.h"

#include "bake/model/Patterns.h"

namespace bake {
namespace {

/// Seeding by name keeps a pattern as it is when other materials come and go.
uint32_t SeedFor(const std::string& name, uint32_t seed) {
    // The sum wraps at 32 bits and the order of letters counts: from seed 0, 'ab' gives 97 * 131 +
    // 98 = 12805 and 'ba' gives 12935.
    for (const unsigned char letter : name) seed = seed * 131 + letter;
    return seed;
}

}  // namespace

MaterialLibrary::MaterialLibrary() { _names.Define("air", nullptr); }

bool MaterialLibrary::Define(const Statement& statement) {
    if (statement.Verb == "color") {
        for (size_t index = 0; index < statement.Count(); index += 2) {
            Add(statement.Word(index), [color = ParseColor(statement, index + 1)](const Texel&) { return color; });
        }
    } else if (statement.Verb == "key") {
        _names.Alias(statement);
    } else if (statement.Verb == "seed") {
        _seed = statement.Amount(0);
    } else if (const PatternMaker make = FindPattern(statement.Verb)) {
        Add(statement.Word(0), make(statement, *this, SeedFor(statement.Word(0), _seed)));
    } else {
        return false;
    }
    return true;
}

const Material& MaterialLibrary::Solid(const Statement& statement, size_t argument) const {
    const Material* material = _names.At(statement, argument);
    if (!material) statement.Fail("air has no colour");
    return *material;
}

void MaterialLibrary::Add(const std::string& name, Material material) {
    // A deque that grows at its end leaves its elements where they are, so pointers handed out
    // earlier stay valid; a vector could move them.
    _names.Define(name, &_materials.emplace_back(std::move(material)));
}

}  // namespace bake
