#pragma once

#include <cstdint>

#include "sandbox/Server.h"

namespace Sandbox {

/// The SDK's backend: one address that takes signed commands and signs its answers.
class Backend {
public:
    static constexpr const char* kPath = "/backend/command";
    static constexpr const char* kGameId = "pimlo";
    static constexpr const char* kSigningConstant = "sandbox-signing-constant-shared-with-the-game-0050";

    explicit Backend(Server& server);

    /// What is wrong with a request's envelope or its hash; empty when nothing is.
    static std::string FindFault(const Request& request);
    /// A sound reply that carries `data`.
    static Reply Signed(const std::string& data);

private:
    Reply Command(const Request& request);

    /// The id given to each device, by its UID.
    std::map<std::string, int64_t> _userIds;
};

}  // namespace Sandbox
