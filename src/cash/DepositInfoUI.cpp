/*
 * Drives one purchase from a tap on a channel to its outcome. Each tap goes through `OnCharge`,
 * which hands card payments to the card form and sends PayPal and Cash App either to the payment
 * centre or to the cash API. Both routes can end in `OpenCheckout`; the payment centre may instead
 * report the order complete, which leads straight to a query of its result. Replies arrive later,
 * so each launch carries the `Visit` number taken when it was sent, and a reply touches the screen
 * only if that number still holds. Disk space gates the channels: `LookForSpace` is asked on
 * opening, on taps while they are blocked, and before the card form opens.
 */
#include "cash/DepositInfoUI.h"

#include <algorithm>

#include "cash/CreditCardUI.h"
#include "cash/SupportMail.h"
#include "cash/WebViewCanvas.h"
#include "cash/net/ChargeResponses.h"
#include "cash/net/HttpApiManager.h"
#include "cash/net/Requests.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/paycenter/Requests.h"
#include "cash/util/DebugLog.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonBehaviour.h"

using namespace NetWorkPayC;

namespace {

constexpr const char* kWaitName = "DepositInfoUI";
constexpr const char* kCallbackUrl = "http://";

// Pairs each button's path with its channel key, which becomes the node's name and the argument to
// `OnCharge`. A new entry also needs a branch there, since an unknown key matches none and nothing
// happens.
constexpr std::pair<const char*, const char*> kChannelButtons[] = {
    {"Channels/OnPaypal", Charge::channel_key_paypal},
    {"Channels/OnCredit", Charge::channel_key_credit_card},
    {"Channels/OnCashApp", Charge::channel_key_cash_app},
};

// Climbs the parents starting from `node` itself, so `root` counts as within itself.
bool IsWithin(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

}  // namespace

void DepositInfoUI::SendServiceEmail() { OpenSupportMail(); }

void DepositInfoUI::_Awake() {
    const Node& info = ChildAt(Owner(), "No_Main/Info");
    text_amount = ChildAt<Text>(info, "Amount/Value");
    _confirming = ChildAt(info, "Confirming");
    _noSpace = ChildAt(info, "NoSpace");
    for (const auto& [path, key] : kChannelButtons) {
        Node& button = Bind(info, path, [this, key = key] { OnCharge(key); }).Owner();
        button.Name = key;
        _channels.push_back(button.Require<ButtonBehaviour>());
    }
    Bind(Owner(), "No_Main/OnClose", [this] { OnCloseBtn(); });
    Bind(Owner(), "No_Main/Contact/Button", [this] { OnContactUsBtn(); });
    Stow();
}

void DepositInfoUI::OnEnable() {
    PaymentPanel::OnEnable();
    // Told in the first update, once all of the screen is on, its catcher of the back key too: the message's comes
    // after it.
    _tellOfNoSpace = !LookForSpace();
    UpdateUI();
}

void DepositInfoUI::OnUpdate() {
    // Only while no purchase can be booked, and not for a tap on a page or a message over the screen. Otherwise a
    // channel's own tap finds out.
    if (const Input& input = Input::Instance(); input.PointerPressed() && _noSpace->IsActiveSelf()) {
        const Node* pressed = EventSystem::PressTarget(input.PointerPosition());
        const bool onChannel =
            std::ranges::any_of(_channels, [&](const auto& channel) { return &channel->Owner() == pressed; });
        // A press that hit nothing counts as one on this screen. `LookForSpace` runs for its
        // effect too: once space is back it enables the channels and hides the notice. The `|=`
        // keeps a message still pending from `OnEnable`.
        if ((!pressed || IsWithin(*pressed, Owner())) && !LookForSpace()) _tellOfNoSpace |= onChannel;
    }
    // Clears the flag as it reads it, so each request for the message shows it once and not on
    // every frame.
    if (std::exchange(_tellOfNoSpace, false)) Charge::TellOutOfSpace();
    const OrderConfirmer* orders = OrderConfirmer::Instance();
    const bool confirming = orders && orders->IsConfirming(_commodity.productId) && !_noSpace->IsActiveSelf();
    if (_confirming->IsActiveSelf() != confirming) _confirming->SetActive(confirming);
}

void DepositInfoUI::Show(const NetWork::Commodity& commodity) {
    // Set before the node is activated, because `OnEnable` checks the space and writes the price
    // from it. If the screen is already open, `UpdateUI` below refreshes the price.
    _commodity = commodity;
    Owner().SetActive(true);
    UpdateUI();
}

bool DepositInfoUI::LookForSpace() {
    const bool bookable = Charge::CanBook(_commodity);
    SetBookable(bookable);
    return bookable;
}

void DepositInfoUI::SetBookable(bool bookable) {
    for (const auto& channel : _channels) channel->SetInteractable(bookable);
    _noSpace->SetActive(!bookable);
}

void DepositInfoUI::UpdateUI() { text_amount->Value = "$" + HelperFuncs::AutoDoubleCash(_commodity.amount); }

void DepositInfoUI::OnCharge(std::string_view channel_key) {
    const bool atPayCenter = FunctionDefine::Instance()->isPayCenter;
    // The client would drop a second launch for the same api; the waiting indicator is up for the first.
    const bool launching =
        atPayCenter ? Charge::IsLaunching(channel_key == Charge::channel_key_paypal ? LaunchPaypalRequest::kApi
                                                                                    : LaunchCashAppRequest::kApi)
                    : HttpApiManager::IsBusy();
    // At the payment centre the check is per api: with PayPal in flight, a tap on Cash App still
    // goes out. At the cash API `IsBusy` knows no channel, so either tap is dropped. The card is
    // exempt, as it only opens a form here.
    if (launching && channel_key != Charge::channel_key_credit_card) return;

    if (channel_key == Charge::channel_key_paypal) {
        const Charge::Launch launch(_commodity, Charge::channel_key_paypal, kCallbackUrl);
        atPayCenter ? OnPaypalCharge_PayC(launch) : OnPaypalCharge_BS(launch);
    } else if (channel_key == Charge::channel_key_cash_app) {
        const Charge::Launch launch(_commodity, Charge::channel_key_cash_app, kCallbackUrl);
        atPayCenter ? OnCashAppCharge_PayC(launch) : OnCashAppCharge_BS(launch);
    } else if (channel_key == Charge::channel_key_credit_card) {
        // Its booking comes only once the whole card is typed.
        if (!LookForSpace()) return Charge::TellOutOfSpace();
        CreditCardUI::Instance()->Show(_commodity);
        // Hiding the screen ends the visit, so a PayPal or Cash App launch still in flight can no
        // longer open its page over the card form.
        ClosePanel(false);
    }
}

template <class Request, class Reply>
void DepositInfoUI::LaunchCharge_PayC(const Charge::Launch& launch, const char* logPrefix, Commit commit) {
    // The booking precedes the request; if it fails, nothing is sent and the channels are blocked.
    if (!Charge::Book(launch)) return SetBookable(false);
    const auto request = std::make_shared<Request>(nullptr);
    // `task` is a raw pointer because the request owns this callback; a shared pointer to itself
    // would keep it alive for good. The booking is updated even when the screen is gone; only the
    // next step needs `self`.
    request->OnResult = [self = Handle(this), launch, logPrefix, commit, visit = Visit(),
                         task = request.get()](const std::string& text) {
        const auto reply = PayCenterResponse::ToObjectOrFailure<Reply>(text);
        // Even a refusal may name an order, which is then asked about in the background.
        Charge::Answered(launch, *task, text, reply.data ? reply.data->order_no : "");
        if (reply.IsFailed()) {
            Charge::ShowFailed();
            return Charge::LogRefused(logPrefix, reply);
        }
        Charge::LogAccepted(logPrefix, *reply.data);
        if (self) self->TakeStep_PayC(launch, *reply.data, commit, visit);
    };
    request->OnNoAnswer = [launch] {
        Charge::Unanswered(launch);
        Charge::ShowFailed();
    };
    request->SetWaitName(kWaitName);
    launch.AddParamsTo(*request);
    request->Post();
}

void DepositInfoUI::LaunchPaypalCharge_PayC(const Charge::Launch& launch) {
    LaunchCharge_PayC<LaunchPaypalRequest, LaunchPaypalResponse>(launch, "LaunchPaypalCharge_PayC",
                                                                 &DepositInfoUI::ConfirmCommitPaypalCharge_PayC);
}

void DepositInfoUI::LaunchCashAppCharge_PayC(const Charge::Launch& launch) {
    LaunchCharge_PayC<LaunchCashAppRequest, LaunchCashAppResponse>(launch, "LaunchCashAppCharge_PayC",
                                                                   &DepositInfoUI::ConfirmCommitCashAppCharge_PayC);
}

// `commit` is the channel's own method, called only when the order is complete without a page. An
// unexpected step is logged and leaves the screen as it is.
void DepositInfoUI::TakeStep_PayC(const Charge::Launch& launch, const LaunchData& reply, Commit commit,
                                  unsigned visit) {
    if (reply.step == Step::kWebView) {
        OpenCheckout(launch, launch.CheckoutFor(reply), visit);
    } else if (reply.step == Step::kComplete) {
        std::invoke(commit, this, Charge::Order{reply.order_no, launch.Commodity}, visit);
    } else {
        DebugLog::LogError(Format("Unexpected step \"{0}\" for {1}", reply.step, launch.chargeData.name));
    }
}

void DepositInfoUI::ConfirmCommit_PayC(const Charge::Order& order, unsigned visit, Judge judge) {
    Charge::QueryOrder(order.Number, kWaitName, std::nullopt,
                       [self = Handle(this), order, visit, judge](const Answer& answer) {
                           if (self) std::invoke(judge, *self, order, visit, answer);
                       });
}

void DepositInfoUI::ConfirmResult_PayC(const Charge::Order& order, unsigned visit, const Answer& answer) {
    // The outcome is raised whatever the visit; only the closing depends on it. When
    // `RaiseOutcome` returns false, the screen stays open.
    if (Charge::RaiseOutcome(order, answer)) CloseSince(visit);
}

void DepositInfoUI::CloseSince(unsigned visit) {
    // For example, a launch made at visit 3 finds 4 after the player has closed and reopened the
    // screen, so its late result doesn't close the new one.
    if (OpenSince(visit)) ClosePanel(false);
}

void DepositInfoUI::OnCharge_BS(const Charge::Launch& launch) {
    const auto request = std::make_shared<NetWork::ChargeCreateRequest>(
        launch.chargeData.method, launch.chargeData.name, launch.Commodity.id,
        [self = Handle(this), launch, visit = Visit()](const NetWork::Response& reply) {
            self->OnChargeCreated_BS(launch, reply, visit);
        });
    request->SetWaitName(kWaitName);
    request->Post();
}

void DepositInfoUI::OnChargeCreated_BS(const Charge::Launch& launch, const NetWork::Response& reply, unsigned visit) {
    const auto* charge = reply.DataOf<NetWork::ChargeCreateResponse>();
    // A reply without charge data and a charge marked as at risk end alike: the failure is shown
    // and no page opens.
    if (!charge || charge->IsInRisk()) return Charge::ShowFailed();

    WebViewParams checkout{
        .deposite_type = launch.chargeData.name,
        .charge_id = charge->charge_id,
        .order_id = charge->order_id,
        .url = charge->url,
        .sub_string = charge->monitor.sub_string,
    };
    OpenCheckout(launch, std::move(checkout), visit);
}

void DepositInfoUI::OpenCheckout(const Charge::Launch& launch, WebViewParams checkout, unsigned visit) {
    WebViewCanvas& canvas = *WebViewCanvas::Instance();
    // The player has left since the launch, so the page isn't shown, but the checkout still goes
    // to the canvas, as its order may exist.
    if (!OpenSince(visit)) return canvas.ConfirmUnseen(launch.Commodity, std::move(checkout));
    // The visit is checked a second time when the canvas calls back, since the screen may have
    // been closed meanwhile.
    canvas.Show(launch.Commodity, std::move(checkout), [self = Handle(this), visit] {
        if (self) self->CloseSince(visit);
    });
}
