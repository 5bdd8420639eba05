#pragma once

#include <functional>

#include "cash/Commodity.h"
#include "cash/WebViewParams.h"
#include "cash/paycenter/Responses.h"

namespace NetWorkPayC {
class PayCenterRequest;
}

/// The steps of a charge that the deposit screen, the card form and the web checkout have in common.
namespace Charge {

inline constexpr const char* channel_key_paypal = "paypal";
inline constexpr const char* channel_key_credit_card = "credit_card";
inline constexpr const char* channel_key_cash_app = "cash_app";

/// One launch. Its reply is handled for this commodity, whatever the panels have come to show meanwhile.
struct Launch {
    NetWork::Commodity Commodity;
    NetWork::DepositChargeData chargeData;

    /// With a new order id.
    Launch(const NetWork::Commodity& commodity, std::string channel, std::string callbackUrl);

    void AddParamsTo(NetWorkPayC::PayCenterRequest& request) const;
    WebViewParams CheckoutFor(const NetWorkPayC::LaunchData& reply) const;
};

/// An order of the payment centre, with what it buys.
struct Order {
    std::string Number;
    NetWork::Commodity Commodity;
};

/// A request of a panel is in flight. Those in the background don't count.
bool IsInFlight();
/// A launch of this api is in flight, and a second would be dropped.
bool IsLaunching(const std::string& api);

/// Whether a purchase of this commodity could be booked now. It writes to the disk, so it is asked at a tap, not in
/// every frame.
bool CanBook(const NetWork::Commodity& commodity);
/// Books a purchase before its launch, and notes that it is sent. False when the book can't be written: then the
/// launch must not go out, and the player is told that the device is out of space.
[[nodiscard]] bool Book(const Launch& launch);
/// Says that no purchase can be made until space is freed.
void TellOutOfSpace();
/// Adds the number that a launch's reply names to its booking, before anything else is done with the reply.
void Learn(const Launch& launch, const std::string& orderNumber);
/// What a launch's answer means for its booking, before anything else is done with it: the number that it names is
/// learned, and a plain refusal that names none ends the booking. An answer that can't be read keeps it, since the
/// order may have been made all the same.
void Answered(const Launch& launch, const NetWorkPayC::PayCenterRequest& request, const std::string& text,
              const std::string& orderNumber);
/// A launch that got no reply at all keeps its booking, without a number, for the operator.
void Unanswered(const Launch& launch);

/// Asks the payment centre about an order. An answer that has not failed has its data. Silence calls nothing, but the
/// order is asked about again later.
void QueryOrder(const std::string& orderNumber, std::string_view waitName, std::optional<int> payStatus,
                std::function<void(const NetWorkPayC::QueryOrderResponse&)> onAnswer);
/// Asks without the waiting indicator and beside the panels' requests. Null for silence.
void QueryInBackground(const std::string& orderNumber,
                       std::function<void(const NetWorkPayC::QueryOrderResponse*)> onEnd);

/// Credits a paid order once, and raises failure for one that has ended unpaid. An order without a final answer is
/// said to be still being confirmed, and is asked about again. Says whether it was paid. A background answer
/// (`ownScreen` false) only credits and logs: its failure must not reach a buyer who is paying for another order.
bool RaiseOutcome(const Order& order, const NetWorkPayC::QueryOrderResponse& answer, bool ownScreen = true);

// Logs how a launch was answered.
void LogAccepted(std::string_view prefix, const NetWorkPayC::LaunchData& reply);
void LogRefused(std::string_view prefix, const NetWorkPayC::PayCenterResponse& reply);
void ShowFailed();
void ShowConfirming();

/// Only the web may be loaded or opened on a server's word. Anything else ends in the failure notice.
bool MayOpen(std::string_view address);

}  // namespace Charge
