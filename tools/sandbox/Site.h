#pragma once

#include "sandbox/Backend.h"
#include "sandbox/CashApi.h"
#include "sandbox/PayCenter.h"

namespace Sandbox {

/// Every outside service of the game, behind one loopback address.
class Site {
public:
    explicit Site(int port = 0) : Http(port) {}
    // The handlers point into the services, which are destroyed before the server.
    ~Site() { Http.Stop(); }

    /// The settings that point the game here, as the flat JSON object that `--settings` reads.
    std::string GameSettings() const;

    Server Http;
    OrderBook Orders;
    Checkout Pages{Http, Orders};
    PayCenter Payments{Http, Orders, Pages};
    CashApi Cash{Http, Orders, Pages};
    Backend Commands{Http};
};

}  // namespace Sandbox
