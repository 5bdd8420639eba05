/*
 * Holds the ids that tie a player to the backend. Numeric ids stay at kUnassigned until one is
 * set, and the optional texts may be absent. Fields hands each member with its key to a visitor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Who the player is to the backend.
struct AccountData {
    static constexpr int64_t kUnassigned = -1;

    std::optional<std::string> SocialId;
    std::optional<std::string> DeviceUid;
    int64_t UserId = kUnassigned;
    int64_t DeviceId = kUnassigned;
    int64_t PlayerSaveId = kUnassigned;
    std::optional<std::string> Email;

    static void Fields(auto& self, auto& field) {
        field("socialId", self.SocialId);
        field("deviceUid", self.DeviceUid);
        field("userId", self.UserId);
        field("deviceId", self.DeviceId);
        field("playerSaveId", self.PlayerSaveId);
        field("email", self.Email);
    }
};
