#pragma once

#include <string>

/// The game's name for a leaderboard, and its ids on the two games services.
struct LeaderboardDefinition {
    std::string Id;
    std::string AndroidId;
    std::string AppleId;
};
