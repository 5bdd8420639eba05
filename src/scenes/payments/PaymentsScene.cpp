#include "scenes/payments/PaymentsScene.h"

#include "cash/FunctionDefine.h"
#include "cash/WaittingUI.h"
#include "cash/net/HttpApiManager.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/paycenter/PayCenterHttpManager.h"
#include "cash/util/ImageSpiner.h"
#include "engine/core/Settings.h"
#include "scenes/kit/Kit.h"

using namespace Kit;

namespace {

void ReadSettings(FunctionDefine& payments) {
    payments.payCenterUrl = Settings::Text("payCenterUrl");
    payments.payCenterAppKey = Settings::Text("payCenterAppKey");
    payments.payCenterAppSecret = Settings::Text("payCenterAppSecret");
    payments.isOpenMessageEncrypt = Settings::Flag("isOpenMessageEncrypt");
    payments.messageEncryptKey = Settings::Text("messageEncryptKey");
    payments.authKey = Settings::Text("authKey");
    payments.buildCode = Settings::Text("buildCode");
    payments.isPayCenter = Settings::Flag("isPayCenter");
    payments.serverEmail = Settings::Text("serverEmail");
    payments.cardCallbackUrl = Settings::Text("cardCallbackUrl");
}

void BuildWaitingIndicator(Node& node) {
    Canvas::AddTo(node, kWaiting);
    node.Add<WaittingUI>();
    node.AddChild("CellTemp", [](Node& cell) {
        Put(cell, At::Fill());
        // Only a veil: the close buttons under it must still work.
        Sheet(cell, "Veil", Color(Vec3(Palette::kDim), 0.5f)).AcceptsHits = false;
        Label(BuildSpinner(cell), "Text", "", At::Bottom(0, -120, 840, 96), kLight);
    });
}

}  // namespace

Node& BuildSpinner(Node& parent) {
    Node& plate = Picture(parent, "Content", "panel_dark", At::Centre(0, 0, 240, 240)).Owner();
    Picture(plate, "Ring", "spinner", At::Centre(0, 0, 144, 144)).Owner().Add<ImageSpiner>();
    return plate;
}

void BuildPayments(Node& parent) {
    parent.AddChild("Payments", [](Node& payments) {
        ReadSettings(payments.AddChild("FunctionDefine").Add<FunctionDefine>());
        payments.AddChild("PayCenterHttpManager").Add<PayCenterHttpManager>();
        payments.AddChild("OrderConfirmer").Add<OrderConfirmer>();
        payments.AddChild("HttpApiManager").Add<HttpApiManager>();

        Node& panels = payments.AddChild("Panels");
        Canvas::AddTo(panels, kPayments);
        BuildDepositScreen(panels);
        BuildCardForm(panels);
        BuildWebCheckout(panels);

        BuildWaitingIndicator(payments.AddChild("WaittingUI"));
    });
}
