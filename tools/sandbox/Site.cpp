/*
 * Renders the sandbox's address and fixed keys as the JSON settings that lead the game to it.
 */
#include "sandbox/Site.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

std::string Site::GameSettings() const {
    // The server's constructor has already bound its port, so the URLs carry the real number.
    const nlohmann::ordered_json settings = {
        {"BackendURL", Http.Url() + Backend::kPath},
        {"GameId", Backend::kGameId},
        {"SecretHashCode", Backend::kSigningConstant},
        {"payCenterUrl", Http.Url()},
        {"payCenterAppKey", PayCenter::kAppKey},
        {"payCenterAppSecret", PayCenter::kAppSecret},
        {"authKey", CashApi::kAuthKey},
    };
    return settings.dump(2);
}

}  // namespace Sandbox
