/*
 * Describes the reply to the "Initialize" command, whose account, save and coupon can each be
 * absent independently of the others.
 */
#pragma once

#include "framework/records/AccountData.h"
#include "sdk/save/VelmoraGameSaveContainer.h"

/// Coins that the backend grants.
struct Coupon {
    // Starts at -1, so a coupon that was never filled in differs from one with a zero.
    SecureValue<int64_t> RDCStamp = -1;
    SecureValue<int64_t> couponValue = -1;

    static void Fields(auto& self, auto& field) {
        field("rdcStamp", self.RDCStamp);
        field("couponValue", self.couponValue);
    }
};

/// The reply to "Initialize".
struct BackendInitializationResponseData {
    std::optional<AccountData> Account;
    std::optional<VelmoraGameSaveContainer> GameSave;
    // The leading :: is needed because the member has the same name as its type.
    std::optional<::Coupon> Coupon;

    static void Fields(auto& self, auto& field) {
        field("account", self.Account);
        field("gameSave", self.GameSave);
        field("coupon", self.Coupon);
    }
};
