#pragma once

#include "sandbox/Checkout.h"

namespace Sandbox {

/// The cash API: creating a charge and committing its checkout, each signed with SHA-1.
class CashApi {
public:
    static constexpr const char* kAuthKey = "sandbox-auth-key";

    static constexpr const char* kCreatePath = "/api/charge/create/";
    static constexpr const char* kCommitPath = "/api/charge/webview/commit";

    CashApi(Server& server, OrderBook& orders, const Checkout& checkout);

    static bool IsSigned(const Request& request);

private:
    Reply Create(const Request& request);
    Reply Commit(const Request& request) const;

    OrderBook& _orders;
    const Checkout& _checkout;
};

}  // namespace Sandbox
