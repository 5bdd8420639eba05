/*
 * Runs the card form: it checks the fields in every frame, launches a charge with the card's data
 * and follows the step that the reply names. That step may be a page in the WebViewCanvas, the
 * device's browser, an immediate query of the order or a failure. Replies can arrive after the
 * form has been closed or shown again, so each launch carries its own commodity and the visit it
 * was made in, and a paid order closes the form only for that visit.
 */
#include "cash/CreditCardUI.h"

#include "cash/DepositInfoUI.h"
#include "cash/WebViewCanvas.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/paycenter/Requests.h"
#include "cash/util/DebugLog.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "ui/widgets/ButtonBehaviour.h"

using namespace NetWorkPayC;

namespace {

constexpr const char* kWaitName = "CreditCardUI";
constexpr const char* kLogPrefix = "OnConfirm_PayC";

constexpr float kHintGrowSeconds = 0.3f;
constexpr float kHintStaySeconds = 2;
constexpr float kHintShrinkSeconds = 0.2f;

// One row for each input of the form. _fields is filled in this order, read by the if_ indices and
// paired with Check by position, so the rows, the indices and the checks must move together.
struct FieldKind {
    const char* Name;
    const char* Title;
    NIFType Mode;
    bool (NoticeInputField::*Check)(bool showR);
};

// clang-format off
constexpr FieldKind kFields[] = {
    {"InputField_Number", "Card Number", NIFType::CardNumber, &NoticeInputField::CheckCardNumber},
    {"InputField_Date",   "Vaild Thru",  NIFType::CreditDate, &NoticeInputField::CheckDateLen7},
    {"InputField_CVC",    "CVC",         NIFType::CVC,        &NoticeInputField::CheckCVC},
    {"InputField_First",  "First Name",  NIFType::EnName,     &NoticeInputField::CheckFirstName},
    {"InputField_Last",   "Last Name",   NIFType::EnName,     &NoticeInputField::CheckLastName},
    {"InputField_Email",  "Email",       NIFType::Email,      &NoticeInputField::CheckEmail},
};
// clang-format on

/// A closed form hears nothing of the application, but its order may still be out in the browser.
class ResumeListener final : public Component {
public:
    Event<> Resumed;

private:
    // Called for both directions; only the return to the application is passed on.
    void OnApplicationPause(bool paused) override {
        if (!paused) Resumed.Raise();
    }
};

}  // namespace

void CreditCardUI::_Awake() {
    scrollRect = ChildAt<ScrollView>(Owner(), "No_Main/ScrollView");
    for (const FieldKind& kind : kFields) {
        _fields.push_back(
            std::make_unique<NoticeInputField>(ChildAt(content().Owner(), kind.Name), kind.Title, kind.Mode));
        _fields.back()->InputClearNotice = false;
    }
    btn_confirm = Bind(Owner(), "No_Main/OnConfirm", [this] { OnConfirm(); }).Owner().Require<ButtonBehaviour>();
    _confirming = ChildAt(Owner(), "No_Main/Confirming");
    Bind(Owner(), "No_Main/_OnClose_", [this] { OnCloseBtn(); });

    const Node& cvc = *_fields[if_cardcvc]->gameObject;
    Bind(cvc, "Title/HelpBtn", [this] { ShowFloatCVC(); });
    gob_ClickCVC = Bind(Owner(), "ClickCVC", [this] { HideFloatCVC(); }).Owner();
    tf_floatCVC = ChildAt(cvc, "FloatCVC");
    SetHintActive(false);

    // Sits on the parent, which ClosePanel leaves active, so that an order out in the browser is
    // still queried after the form has closed.
    Owner().Parent()->Add<ResumeListener>().Resumed.Subscribe(*this, [this] { OnResumed(); });
    Stow();
}

RectTransform& CreditCardUI::content() const { return *scrollRect->Content; }

// Orders still out in the browser are kept: one that was paid there must be queried on the return.
void CreditCardUI::Show(const NetWork::Commodity& commodity) {
    _commodity = commodity;
    backShowUI = "DepositInfoUI";
    Owner().SetActive(true);
}

void CreditCardUI::ClosePanel() {
    Owner().SetActive(false);
    // The name serves only as a flag: any text in it leads back to the deposit panel, with the
    // commodity last shown here.
    if (!backShowUI.empty()) DepositInfoUI::Instance()->Show(_commodity);
}

// Clearing the name first keeps ClosePanel from reopening the deposit panel, as is wanted once an
// order is paid.
void CreditCardUI::CloseUI() {
    backShowUI.clear();
    ClosePanel();
}

void CreditCardUI::OnEnable() {
    PaymentPanel::OnEnable();
    OnRefreshUI();
}

void CreditCardUI::OnDisable() {
    PaymentPanel::OnDisable();
    // Card data does not outlast the visit. OnRefreshUI empties the fields again when the form is
    // next enabled.
    EmptyFields();
}

void CreditCardUI::OnRefreshUI() {
    EmptyFields();
    btn_confirm->Owner().SetActive(true);
    btn_confirm->SetInteractable(CheckFields());
}

void CreditCardUI::OnUpdate() {
    btn_confirm->SetInteractable(CheckFields());
    const OrderConfirmer* orders = OrderConfirmer::Instance();
    const bool confirming = orders && orders->IsConfirming(_commodity.productId);
    // Compared first, so that the node is switched only when the state has changed.
    if (_confirming->IsActiveSelf() != confirming) _confirming->SetActive(confirming);
}

void CreditCardUI::EmptyFields() {
    for (const auto& field : _fields) field->Clear();
}

// Goes through all the fields even after one has failed, because each check also updates that
// field's notice. A blank field shows no error but isn't counted: with five valid fields and one
// blank, the count is 5 of 6 and the button stays off.
bool CreditCardUI::CheckFields() {
    size_t checkCount = 0;
    for (size_t i = 0; i < _fields.size(); ++i) {
        NoticeInputField& field = *_fields[i];
        if (field.Value().empty()) {
            field.ClearNotice();
        } else if (std::invoke(kFields[i].Check, field, true)) {
            ++checkCount;
        }
    }
    return checkCount == _fields.size();
}

void CreditCardUI::ShowFloatCVC() {
    SetHintActive(true);
    // Stops what an earlier tap left running, including a delayed shrink that would fold up the
    // hint just reopened.
    Tweens::Kill(*tf_floatCVC);
    // Starts with no height, so that the hint unfolds downwards or upwards only. It grows for 0.3
    // seconds, stays for 2 and shrinks for 0.2, about 2.5 seconds in all.
    tf_floatCVC->SetLocalScale({1, 0, 1});
    ScaleHint(1, kHintGrowSeconds, Ease::OutBack).OnComplete([this] { ShrinkHint().SetDelay(kHintStaySeconds); });
}

void CreditCardUI::HideFloatCVC() {
    // Cancels the growth or the waiting shrink, so that the tap folds the hint at once and no
    // second shrink follows.
    Tweens::Kill(*tf_floatCVC);
    ShrinkHint();
}

void CreditCardUI::SetHintActive(bool active) {
    gob_ClickCVC->SetActive(active);
    tf_floatCVC->SetActive(active);
}

Tween CreditCardUI::ScaleHint(float height, float seconds, Ease ease) {
    return Tweens::Scale(*tf_floatCVC, {1, height, 1}, seconds).SetEase(ease);
}

// Shared by the timer and the tap. The hint and its tap area are switched off only when the
// shrinking is complete, and the returned tween lets the caller add a delay.
Tween CreditCardUI::ShrinkHint() {
    return ScaleHint(0, kHintShrinkSeconds, Ease::InBack).OnComplete([this] { SetHintActive(false); });
}

void CreditCardUI::OnConfirm_PayC() {
    // The button follows the fields a frame late, so they are asked again.
    if (Charge::IsLaunching(LaunchCreditCardRequest::kApi) || !CheckFields()) return;
    LaunchCharge_PayC({_commodity, Charge::channel_key_credit_card, FunctionDefine::Instance()->cardCallbackUrl});
}

void CreditCardUI::LaunchCharge_PayC(const Charge::Launch& launch) {
    // One that can't be booked is not launched, so nothing is charged. The card stays in the form for when space is
    // freed.
    if (!Charge::Book(launch)) return;
    const auto request = std::make_shared<LaunchCreditCardRequest>(nullptr);
    // Set after construction because the callback needs the request itself. It captures a raw
    // pointer, since a shared one stored inside the request would keep it alive for good; the
    // request is held until its reply has been handled. The visit is read now, at the launch, and
    // not when the reply comes.
    request->OnResult = [self = Handle(this), launch, visit = Visit(), task = request.get()](const std::string& text) {
        self->OnLaunchReply(launch, *task, text, visit);
    };
    request->OnNoAnswer = [launch] {
        Charge::Unanswered(launch);
        Charge::ShowFailed();
    };
    request->SetWaitName(kWaitName);
    launch.AddParamsTo(*request);
    // Only the request receives the card. The launch, which the callbacks copy, holds none of it.
    AddCardTo(*request);
    request->Post();
}

void CreditCardUI::AddCardTo(PayCenterRequest& request) const {
    const std::string& expiry = _fields[if_carddate]->Value();
    const size_t slash = expiry.find('/');
    // The length tells the two forms apart: 04/27 has 5 characters and gives month 04 and year
    // 2027, while 04/2027 has 7 and its year is sent as typed.
    const bool shortYear = expiry.size() == std::string_view("MM/YY").size();

    request.AddParam("country", "US");
    request.AddParam(PayCenterRequest::kCardNumberName, _fields[if_cardnumber]->ToCardNumber());
    request.AddParam("cvc", _fields[if_cardcvc]->Value());
    request.AddParam("year", (shortYear ? "20" : "") + expiry.substr(slash + 1));
    request.AddParam("month", expiry.substr(0, slash));
    request.AddParam("first_name", _fields[if_firstname]->Value());
    request.AddParam("last_name", _fields[if_lastname]->Value());
    request.AddParam("email", _fields[if_email]->Value());
    request.AddParam("white_list", "");
}

// Settles the booking before looking at the result. A failed reply still goes on to a query if it
// names an order, and otherwise ends in the failure notice of ConfirmCommit_PayC.
void CreditCardUI::OnLaunchReply(const Charge::Launch& launch, const PayCenterRequest& request, const std::string& text,
                                 unsigned visit) {
    const auto reply = PayCenterResponse::ToObjectOrFailure<LaunchCreditCardResponse>(text);
    Charge::Answered(launch, request, text, reply.data ? reply.data->order_no : "");
    if (reply.IsFailed()) {
        // Its message may quote the card.
        DebugLog::Orange(Format("{0}: status={1} error_code={2}", kLogPrefix, reply.Status(),
                                reply.error ? reply.error->error_code : 0));
        // The card may have been charged all the same.
        ConfirmCommit_PayC({reply.data ? reply.data->order_no : "", launch.Commodity}, visit);
    } else {
        Charge::LogAccepted(kLogPrefix, *reply.data);
        OnSelectChargeStep_PayC(launch, *reply.data, visit);
    }
}

// Acts on the step that the centre names; one that is not listed does nothing here. The browser's
// address is tested last, so MayOpen's failure notice can appear only for that step.
void CreditCardUI::OnSelectChargeStep_PayC(const Charge::Launch& launch, const LaunchCreditCardResponse::Data& reply,
                                           unsigned visit) {
    const Charge::Order order{reply.order_no, launch.Commodity};
    if (reply.step == Step::kWaitForm) {
        Charge::ShowFailed();
        FunctionDefine::Instance()->OnChargeFailed(launch.Commodity);
    } else if (reply.step == Step::kWebView) {
        WebViewParams checkout = launch.CheckoutFor(reply);
        WebViewCanvas& canvas = *WebViewCanvas::Instance();
        // The visit that launched is over, so its page is not put in front of the player. The
        // checkout is moved away only on this return, which leaves it whole for the lines below.
        if (!OpenSince(visit)) return canvas.ConfirmUnseen(launch.Commodity, std::move(checkout));
        checkout.javascripts = reply.HelperToJavaScript();
        // The page can outlast the form, hence the handle and its test; the visit keeps a form
        // shown again since from being closed.
        canvas.Show(launch.Commodity, std::move(checkout), [self = Handle(this), visit] {
            if (self) self->CloseSince(visit);
        });
    } else if (reply.step == Step::kComplete) {
        ConfirmCommit_PayC(order, visit);
    } else if (reply.step == Step::kBrowser && Charge::MayOpen(reply.url)) {
        // Nobody waits for the page any more, so the order is asked about at once, as the return would have.
        if (!OpenSince(visit)) return ConfirmCommit_PayC(order, visit);
        // Noted before the browser opens, because the return to the application queries just the
        // orders that are in this list.
        _browserOrders.push_back({order, visit});
        Host::Instance().OpenUrl(reply.url);
    }
}

void CreditCardUI::OnResumed() {
    // The list is emptied before the first query, so an order is taken up by one return only, and
    // one added meanwhile waits for the next.
    for (const auto& [order, visit] : std::exchange(_browserOrders, {})) ConfirmCommit_PayC(order, visit);
}

void CreditCardUI::ConfirmCommit_PayC(const Charge::Order& order, unsigned visit) {
    // Without a number there is nothing to ask the centre about, as after a failed launch reply
    // that named no order.
    if (order.Number.empty()) {
        DebugLog::Log("ConfirmCommit_PayC order_no = null");
        return Charge::ShowFailed();
    }
    const auto onAnswer = [self = Handle(this), order, visit](const QueryOrderResponse& answer) {
        if (self) self->ConfirmResult_PayC(order, visit, answer);
    };
    Charge::QueryOrder(order.Number, kWaitName, std::nullopt, onAnswer);
}

void CreditCardUI::ConfirmResult_PayC(const Charge::Order& order, unsigned visit, const QueryOrderResponse& answer) {
    // An order that is pending or has failed leaves the form open, so the player can see the
    // notice and try again.
    if (Charge::RaiseOutcome(order, answer)) CloseSince(visit);
}

// Does nothing if the form has been closed since the launch, so a late answer cannot shut a form
// that now serves another purchase.
void CreditCardUI::CloseSince(unsigned visit) {
    if (OpenSince(visit)) CloseUI();
}
