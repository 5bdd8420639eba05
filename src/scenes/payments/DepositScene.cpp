#include "cash/DepositInfoUI.h"
#include "scenes/kit/Kit.h"
#include "scenes/payments/PaymentsScene.h"

using namespace Kit;

void BuildDepositScreen(Node& canvas) {
    Node& screen = Group(canvas, "DepositInfoUI");
    screen.Add<DepositInfoUI>();
    Dim(screen);

    const auto [frame, title] = Popup(screen, {936, 1380});
    frame.Name = "No_Main";
    title.Value = "Checkout";
    CloseButton(frame, nullptr).Node.Name = "OnClose";

    Node& info = Group(frame, "Info", At::Fill(72, 0, 72, 0));
    Node& amount = Panel(info, "Amount", At::TopBand(138, 276), "panel_inset").Owner();
    Label(amount, "Caption", "Total in US dollars", At::TopBand(30, 60, 24), kSmall);
    Label(amount, "Value", "", At::BottomBand(24, 162, 24), kBody.Sized(144));

    Label(info, "Prompt", "Pay with", At::TopBand(444, 72), kBody.Sized(60));
    Node& channels = Group(info, "Channels", At::TopBand(534, 564));
    const Place channel = At::Centre(0, 0, 792, 168);
    PushButton(channels, "OnPaypal", channel, {.Hue = Hue::Blue, .Text = "PayPal"});
    PushButton(channels, "OnCredit", channel, {.Hue = Hue::Blue, .Text = "Credit card"});
    PushButton(channels, "OnCashApp", channel, {.Hue = Hue::Blue, .Text = "Cash App"});
    Column(channels, 30);
    Label(info, "Confirming", "A payment for this pack is still being confirmed", At::TopBand(1100, 56), kSmall)
        .Owner()
        .SetActive(false);
    // In the same place: no order is made while it shows.
    Label(info, "NoSpace", kNoSpaceText, At::TopBand(1100, 56), kSmall).Owner().SetActive(false);

    Node& contact = Group(frame, "Contact", At::BottomBand(78, 138, 72));
    Label(contact, "Caption", "Need help?", At::Left(12, 0, 300, 96), kSmall.Left());
    PushButton(contact, "Button", At::Right(0, 0, 456, 138),
               {.Hue = Hue::Cream, .Icon = "icon_mail", .Text = "Contact us", .TextSize = 48});
}
