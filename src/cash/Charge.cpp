/*
 * Takes a purchase from booking to outcome, between the payment panels, the payment centre's
 * client and the OrderConfirmer that keeps the bookings. A launch is booked before it is sent,
 * then settled by Answered or Unanswered; the order number from its reply is queried, and
 * RaiseOutcome acts on the confirmer's judgement of the answer. No state is held here. Without a
 * confirmer, booking counts as done and no order is raised as paid.
 */
#include "cash/Charge.h"

#include "cash/CashHooks.h"
#include "cash/net/HttpApiManager.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/paycenter/PayCenterHttpManager.h"
#include "cash/paycenter/Requests.h"
#include "cash/util/DebugLog.h"
#include "cash/util/HelperFuncs.h"
#include "engine/text/Format.h"
#include "engine/text/Url.h"

using namespace NetWorkPayC;

namespace Charge {
namespace {

// Needs an answer with data, which is read without a test. The error may be absent and is then
// logged as blanks.
void LogUnpaid(const QueryOrderResponse& answer) {
    const std::string code = answer.error ? ToText(answer.error->error_code) : "";
    const std::string message = answer.error ? answer.error->error_msg.value_or("") : "";
    DebugLog::Log(Format("{0}ConfirmResult: status={1} error_code={2} tips_msg={3}</color>", DebugLog::DepositError,
                         static_cast<int>(answer.data->status), code, message));
}

/// The client's own refusal, sent nowhere; the centre's refusal of the request itself; or a reply of the centre that
/// reads, and refuses.
bool IsRefusal(int httpStatus, const std::string& text) {
    constexpr int kClientRefused = 0, kSuccessClass = 2, kRequestRefusedClass = 4;
    // Dividing by 100 gives the class of the status: 404 gives 4, a refusal, while 503 gives 5 and
    // leaves open whether the order was made. For 200 the text decides.
    if (httpStatus == kClientRefused || httpStatus / 100 == kRequestRefusedClass) return true;
    if (httpStatus / 100 != kSuccessClass) return false;
    try {
        const auto reply = PayCenterResponse::ToObject<PayCenterResponse>(text);
        // Failing alone is not enough: the reply must carry a status as well, or the booking is
        // kept.
        return reply.status && reply.IsFailed();
    } catch (const JsonError&) {
        return false;
    }
}

/// A return from the device's browser can ask about one order while a checkout asks about another.
Routine GetInTurn(std::shared_ptr<PayCenterRequest> request) {
    while (PayCenterHttpManager::IsBusy()) co_await Wait::NextFrame();
    // The request is a by-value parameter of the coroutine, whose frame therefore keeps it alive
    // while it waits its turn.
    request->Get();
}

}  // namespace

// Each launch generates its own order id, so a second try at the same commodity is booked as a
// separate order.
Launch::Launch(const NetWork::Commodity& commodity, std::string channel, std::string callbackUrl)
    : Commodity(commodity),
      chargeData{
          .name = std::move(channel),
          .app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId()),
          .amount = commodity.amount,
          .call_back_url = std::move(callbackUrl),
          .currency = "USD",
          .charge_id = commodity.id,
      } {}

// The channel and the charge id are not sent from here; they stay in the launch until CheckoutFor
// joins them with the reply's order number and address.
void Launch::AddParamsTo(PayCenterRequest& request) const {
    request.AddParam("app_order_id", chargeData.app_order_id);
    request.AddParam("amount", chargeData.amount);
    request.AddParam("callback_url", chargeData.call_back_url);
    request.AddParam("currency", chargeData.currency);
}

WebViewParams Launch::CheckoutFor(const LaunchData& reply) const {
    return {
        .deposite_type = chargeData.name,
        .charge_id = chargeData.charge_id,
        .order_id = chargeData.app_order_id,
        .order_no = reply.order_no,
        .url = reply.url,
        .currency = chargeData.currency,
        .sub_string = reply.monitor.sub_string,
    };
}

bool IsInFlight() { return PayCenterHttpManager::IsBusy() || HttpApiManager::IsBusy(); }

bool IsLaunching(const std::string& api) { return PayCenterHttpManager::IsInFlight(api); }

// Without a confirmer there is no book to fill, so the purchase is allowed. Among the channel
// keys, credit_card has 11 characters against 8 in cash_app and 6 in paypal.
bool CanBook(const NetWork::Commodity& commodity) {
    const OrderConfirmer* confirmer = OrderConfirmer::Instance();
    // The longest channel key, so that any channel's booking fits.
    return !confirmer || confirmer->CanBook(channel_key_credit_card, commodity);
}

bool Book(const Launch& launch) {
    OrderConfirmer* confirmer = OrderConfirmer::Instance();
    const std::string& id = launch.chargeData.app_order_id;
    // The order of the two calls matters: an order is marked as being sent only after its booking
    // has succeeded, and a failure of either stops the launch.
    const bool booked =
        !confirmer || (confirmer->BookLaunch(id, launch.chargeData.name, launch.Commodity) && confirmer->Sending(id));
    if (!booked) TellOutOfSpace();
    return booked;
}

void Answered(const Launch& launch, const PayCenterRequest& request, const std::string& text,
              const std::string& orderNumber) {
    // A number proves that the centre knows the order, so the booking is kept even if the reply is
    // otherwise a refusal.
    if (!orderNumber.empty()) return Learn(launch, orderNumber);
    if (!IsRefusal(request.answerStatus, text)) return;
    if (OrderConfirmer* confirmer = OrderConfirmer::Instance()) confirmer->Refused(launch.chargeData.app_order_id);
}

void TellOutOfSpace() { CashHooks::Instance().TellOutOfSpace(); }

void Unanswered(const Launch& launch) {
    if (const OrderConfirmer* confirmer = OrderConfirmer::Instance())
        confirmer->Unanswered(launch.chargeData.app_order_id);
}

void Learn(const Launch& launch, const std::string& orderNumber) {
    if (OrderConfirmer* confirmer = OrderConfirmer::Instance()) {
        confirmer->Learn(launch.chargeData.app_order_id, orderNumber, launch.chargeData.name, launch.Commodity);
    }
}

void QueryOrder(const std::string& orderNumber, std::string_view waitName, std::optional<int> payStatus,
                std::function<void(const QueryOrderResponse&)> onAnswer) {
    const auto request = std::make_shared<QueryOrderRequest>(orderNumber, [onAnswer](const std::string& text) {
        onAnswer(PayCenterResponse::ToObjectOrFailure<QueryOrderResponse>(text));
    });
    request->OnNoAnswer = [] {
        ShowConfirming();
        if (OrderConfirmer* confirmer = OrderConfirmer::Instance()) confirmer->AskLater();
    };
    request->SetWaitName(waitName);
    if (payStatus) request->AddParam("pay_status", *payStatus);
    // Started as a routine because another panel's request may be in flight. Without a client
    // nothing is sent, and neither callback runs.
    if (PayCenterHttpManager* client = PayCenterHttpManager::Instance()) Routines::Start(*client, GetInTurn(request));
}

void QueryInBackground(const std::string& orderNumber, std::function<void(const QueryOrderResponse*)> onEnd) {
    const auto request = std::make_shared<QueryOrderRequest>(orderNumber, [onEnd](const std::string& text) {
        const auto answer = PayCenterResponse::ToObjectOrFailure<QueryOrderResponse>(text);
        // The pointer is to a local of this callback, so onEnd must copy whatever it wants to
        // keep.
        onEnd(&answer);
    });
    // Here onEnd runs before the function has returned, so a caller must have its own state ready
    // before asking.
    if (!PayCenterHttpManager::Instance()) return onEnd(nullptr);
    // The next round is the next attempt.
    request->repeat = 1;
    request->OnNoAnswer = [onEnd] { onEnd(nullptr); };
    PayCenterHttpManager::GetInBackground(request);
}

// Has the confirmer judge the answer and turns the judgement into what the player sees. Only Paid
// gives true; a caller can therefore close its form on the result alone.
bool RaiseOutcome(const Order& order, const QueryOrderResponse& answer, bool ownScreen) {
    OrderConfirmer* confirmer = OrderConfirmer::Instance();
    if (!confirmer) return false;
    OrderConfirmer::Outcome outcome = confirmer->Judge(order.Number, answer);
    // Dropped after 72 hours by an older version, and paid all the same: credited orders are never dropped.
    if (outcome == OrderConfirmer::Outcome::Unknown && answer.IsPaid() && answer.data->order_no == order.Number) {
        DebugLog::LogWarning(
            Format("Order {0} was paid after it had been given up, and is booked again", order.Number));
        // Puts the order back in the book under the id that the answer names, so that the second
        // judgement finds it. That second outcome is the one acted on below.
        confirmer->Learn(answer.data->app_order_id, order.Number, "", order.Commodity);
        outcome = confirmer->Judge(order.Number, answer);
    }
    switch (outcome) {
        case OrderConfirmer::Outcome::Paid: return true;
        case OrderConfirmer::Outcome::Pending:
            if (ownScreen) ShowConfirming();
            return false;
        case OrderConfirmer::Outcome::Ended:
            LogUnpaid(answer);
            // The log line above is written for a background answer too; the notice and the
            // failure callback are for the player who is watching this order.
            if (!ownScreen) return false;
            ShowFailed();
            FunctionDefine::Instance()->OnChargeFailed(order.Commodity);
            return false;
        case OrderConfirmer::Outcome::Unknown: return false;
    }
    // Each case above returns, so this serves only a value that the switch does not list.
    return false;
}

void LogAccepted(std::string_view prefix, const LaunchData& reply) {
    DebugLog::Purple(Format("{0}.order_no => {1}", prefix, reply.order_no));
}

void LogRefused(std::string_view prefix, const PayCenterResponse& reply) {
    DebugLog::Orange(Format("{0}: status={1} {2}", prefix, reply.Status(), reply.ErrorString()));
}

void ShowFailed() { HelperFuncs::ShowNotification("<color=#00FFDFFF>Failed</color>"); }

void ShowConfirming() { HelperFuncs::ShowNotification("<color=#00FFDFFF>Being confirmed</color>"); }

// Tells the player itself when it refuses, so a caller only has to stop. The log line leaves the
// address out.
bool MayOpen(std::string_view address) {
    if (Url::IsWeb(address)) return true;
    DebugLog::LogError("The checkout's address is neither http nor https");
    ShowFailed();
    return false;
}

}  // namespace Charge
