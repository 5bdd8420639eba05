#pragma once

#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "engine/scene/Scene.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"

/// The payment layer's settings and its order book in an SDK test's scene. A paid order's commodity id is credited as
/// coins, and saved, as the game credits a pack.
inline OrderConfirmer& InstallPayments() {
    Scene::Root().AddChild("Payments", [](Node& node) {
        node.Add<FunctionDefine>();
        node.Add<OrderConfirmer>();
    });
    FunctionDefine::Instance()->chargeSuccessCallBackParams1.Subscribe([](const NetWork::Commodity& commodity) {
        VelmoraSaveManager& saves = VelmoraSaveManager::Instance();
        VelmoraGameSaveContainer& save = saves.GameSaveContainer();
        save.CurrencyAmount = save.CurrencyAmount + commodity.id;
        saves.SaveToDisk();
    });
    OrderConfirmer& orders = *OrderConfirmer::Instance();
    orders.mayCredit = [] { return true; };
    InAppManager::KeepCreditsInSave(orders);
    return orders;
}

/// What the payment centre answers about a paid order.
inline NetWorkPayC::QueryOrderResponse PaidAnswer(const std::string& orderNumber) {
    return NetWorkPayC::PayCenterResponse::ToObjectOrFailure<NetWorkPayC::QueryOrderResponse>(
        R"({"status":1,"data":{"status":3,"order_no":")" + orderNumber + R"("}})");
}
