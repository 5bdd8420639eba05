#pragma once

#include "engine/time/DateTime.h"
#include "framework/records/AccountData.h"

/// A command as it travels to the backend.
struct CommandJSONParams {
    DateTime ClientTime;
    AccountData Account;
    std::string Command = "Login";
    /// The parameters, as JSON text.
    std::string Data;
    std::string GameId;
    std::string Platform;
    /// Signs the command, the data and the platform.
    std::string Hash;

    static void Fields(auto& self, auto& field) {
        field("clientTime", self.ClientTime);
        field("account", self.Account);
        field("cmd", self.Command);
        field("cmdData", self.Data);
        field("gameId", self.GameId);
        field("platform", self.Platform);
        field("hash", self.Hash);
    }
};

/// The backend's answer.
struct CommandJSONResponse {
    /// The result, as JSON text.
    std::string Data;
    /// Signs the data.
    std::string Hash;
    std::string Error;

    static void Fields(auto& self, auto& field) {
        field("data", self.Data);
        field("hash", self.Hash);
        field("error", self.Error);
    }
};
