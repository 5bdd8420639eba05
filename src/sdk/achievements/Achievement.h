#pragma once

#include <string>

/// A goal for the counter of one signal.
struct Achievement {
    std::string Id;
    std::string Signal;
    int Goal = 0;
    std::string AndroidID;
    std::string IosID;

    static void Fields(auto& self, auto& field) {
        field("id", self.Id);
        field("signal", self.Signal);
        field("goal", self.Goal);
        field("androidID", self.AndroidID);
        field("iOSID", self.IosID);
    }
};
