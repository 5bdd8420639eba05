/*
 * Gives client tests a local sandbox site and a scene node that holds the settings, both HTTP
 * clients and the waiting indicator. A test posts its requests and then calls Settle, which drives
 * frames and the test clock until both clients are idle.
 */
#pragma once

#include <gmock/gmock.h>

#include "cash/FunctionDefine.h"
#include "cash/WaittingUI.h"
#include "cash/net/HttpApiManager.h"
#include "cash/paycenter/PayCenterHttpManager.h"
#include "engine/net/WebClient.h"
#include "engine/ui/Text.h"
#include "sandbox/Site.h"
#include "support/EngineTest.h"

/// Both clients and the waiting indicator, pointed at a sandbox.
class ClientTest : public EngineTest {
protected:
    // Members are built before this body runs, so the site already has its address.
    ClientTest() { Install(Site.Http.Url()); }

    void Install(const std::string& url) {
        WebClient::Instance().SetLoopbackOnly(true);
        Scene::Root().AddChild("Payments", [url](Node& node) {
            // The settings come first and are filled in before the clients join the node.
            auto& settings = node.Add<FunctionDefine>();
            settings.payCenterUrl = url;
            settings.payCenterAppKey = Sandbox::PayCenter::kAppKey;
            settings.payCenterAppSecret = Sandbox::PayCenter::kAppSecret;
            settings.authKey = Sandbox::CashApi::kAuthKey;
            node.Add<PayCenterHttpManager>();
            node.Add<HttpApiManager>();
            node.Add<WaittingUI>();
            node.AddChild("CellTemp", [](Node& cell) { cell.AddChild("Content").AddChild("Text").Add<Text>(); });
        });
        RunFrames();
    }

    static bool IsBusy() { return PayCenterHttpManager::IsBusy() || HttpApiManager::IsBusy(); }

    /// Runs until every request has had its last attempt, skipping the pauses between attempts.
    void Settle() {
        ASSERT_TRUE(RunUntil([this] {
            // Busy with nothing in flight means a pause before the next attempt, so the clock
            // jumps 2 seconds instead of waiting.
            if (IsBusy() && WebClient::Instance().InFlight() == 0) {
                EXPECT_TRUE(!ExpectsIndicator || WaittingUI::Instance()->HasOpenedUI());
                TestClock().Advance(2);
            }
            return !IsBusy();
        }));
        EXPECT_FALSE(WaittingUI::Instance()->HasOpenedUI());
    }

    Sandbox::Site Site;
    bool ExpectsIndicator = false;
};
