#pragma once

#include <map>
#include <string>

#include "bake/source/Statement.h"

namespace bake {

/// What a source has named so far: its colours, materials or instruments. A later definition replaces an earlier one.
template <typename T>
class Names {
public:
    explicit Names(std::string kind) : _kind(std::move(kind)) {}

    void Define(const std::string& name, T value) { _values.insert_or_assign(name, std::move(value)); }

    const T& Find(const Statement& user, const std::string& name) const {
        const auto found = _values.find(name);
        if (found == _values.end()) user.Fail("there is no " + _kind + " '" + name + "'");
        return found->second;
    }

    const T& At(const Statement& user, size_t argument) const { return Find(user, user.Word(argument)); }

    /// Runs "key NEW OLD NEW OLD ...", which mostly gives names the single letters that pictures use.
    void Alias(const Statement& key) {
        for (size_t index = 0; index < key.Count(); index += 2) Define(key.Word(index), At(key, index + 1));
    }

private:
    std::string _kind;
    std::map<std::string, T> _values;
};

}  // namespace bake
