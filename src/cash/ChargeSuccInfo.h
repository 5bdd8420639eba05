/*
 * Holds plain values for one completed charge; its own numbers are zero until filled.
 */
#pragma once

#include "cash/Commodity.h"

/// A completed charge.
struct ChargeSuccInfo {
    NetWork::Commodity commodity;
    std::string order_id;
    double amount = 0;
    std::string revenue;
    std::string purchase_name;
    int isSendAdjustEvent = 0;
    double adjustAmount = 0;
    NetWork::Commodity recommend;
};
