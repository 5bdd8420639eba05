/*
 * Holds the two records of one validation exchange, each with a Fields template that hands its
 * keys and members to a visitor, so that one list can serve for reading and for writing.
 */
#pragma once

#include <string>

/// What the command "InAppValidation" asks.
struct PurchaseModel {
    std::string TransactionId;
    std::string OfferId;
    float DollarValue = 0;
    std::string StoreReceipt;

    static void Fields(auto& self, auto& field) {
        field("transactionId", self.TransactionId);
        field("offerId", self.OfferId);
        field("dollarValue", self.DollarValue);
        // The key differs from the member's name, so the member can be renamed freely but the key
        // cannot.
        field("uReceipt", self.StoreReceipt);
    }
};

/// What the backend answers.
struct PurchaseValidationResult {
    std::string TransactionId;
    bool purchaseIsValid = false;
    std::string error;
    std::string receipt;
    std::string signature;
    /// The purchase has been recorded for analytics before.
    bool logged = false;

    static void Fields(auto& self, auto& field) {
        // The request carries its TransactionId as "transactionId", the answer as "purchaseID".
        field("purchaseID", self.TransactionId);
        field("purchaseIsValid", self.purchaseIsValid);
        field("error", self.error);
        field("receipt", self.receipt);
        field("signature", self.signature);
        field("logged", self.logged);
    }
};
