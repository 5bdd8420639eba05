#pragma once

#include <algorithm>
#include <vector>

/// The enabled components of one kind, in the order of joining. Members may join and leave during a walk.
template <class T>
class Roster {
public:
    void Join(T& member) { _members.push_back(&member); }
    void Leave(T& member) { std::replace(_members.begin(), _members.end(), &member, static_cast<T*>(nullptr)); }

    /// Visits every member, those that join meanwhile included. Walks must not nest.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        std::erase(_members, nullptr);
        for (size_t i = 0; i < _members.size(); ++i) {
            if (_members[i]) visit(*_members[i]);
        }
    }

private:
    std::vector<T*> _members;
};
