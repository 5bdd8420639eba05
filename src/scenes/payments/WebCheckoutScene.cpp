/*
 * Builds the web checkout as a tree of named nodes under one sheet, which carries the
 * WebViewCanvas. The sheet holds a web view with a toolbar above it, grouped under
 * "MobilePlatform", and a form panel with a Commit button. The web view gets direct links to its
 * spinner and failure notice. The other parts are known by nothing but their names, so renaming
 * one can cut it off from the code that looks it up.
 */
#include "cash/WebViewCanvas.h"
#include "engine/web/WebView.h"
#include "scenes/kit/Kit.h"
#include "scenes/payments/PaymentsScene.h"

using namespace Kit;

namespace {

// Both the bar's height and the web view's top inset, so that the page starts right where the bar
// ends.
constexpr float kToolbarHeight = 168;

void BuildWebView(Node& node) {
    Put(node, At::Fill(0, 0, 0, kToolbarHeight));
    node.SetActive(false);
    node.Add<RawImage>();
    auto& view = node.Add<WebView>();

    view.Spinner = Hidden(node, "Spinner");
    BuildSpinner(*view.Spinner);

    Node& failure = Sheet(node, "Failure", Palette::kCream).Owner();
    failure.SetActive(false);
    Label(failure, "Headline", "This page can't be shown", At::Centre(0, 120, 960, 180));
    Label(failure, "Advice", "Close it to go back and try again.", At::Centre(0, -30, 960, 120), kSmall);
    view.FailureNotice = failure;
}

void BuildToolbar(Node& parent) {
    Node& bar = Sheet(parent, "Toolbar", Palette::kNight, At::TopBand(0, kToolbarHeight)).Owner();
    Label(bar, "Title", "Checkout", At::Fill(42, 0, 180, 0), kLight.Left());
    PushButton(bar, "Close", At::Right(18, 0, 132, 138), {Hue::Red, "icon_close"});

    // For developers; hidden on a device.
    PushButton(bar, "Back", At::TopLeft(6, 6, 120, 120), {Hue::Grey, "icon_back"});
    // The side inset of 288 clears the buttons: Go starts 162 from the edge and is 120 wide, so it
    // reaches 282.
    Field(bar, "InputField", At::TopBand(6, 120, 288), "https://");
    PushButton(bar, "Go", At::TopRight(162, 6, 120, 120), {Hue::Grey, "icon_arrow"});
    Node& viewport = Group(Group(bar, "DescScrollView", At::BottomBand(0, 42, 12)), "Viewport");
    viewport.Add<CanvasGroup>().Clips = true;
    Label(viewport, "Content", "", At::Fill(), kSmall.Sized(36).In(kWhite).Left()).Wrap = false;
}

void BuildEditorPanel(Node& parent) {
    Node& panel = Panel(parent, "Editor", At::Centre(0, 0, 984, 1260)).Owner();
    Label(panel, "Title", "Finish in the browser, then commit", At::TopBand(60, 96, 96), kSmall);
    CloseButton(panel, nullptr);
    // Rows start at 240, 444, 648 and 852. A field is 126 high, so a step of 204 leaves 78 between
    // two, enough for the next one's title, which is 60 high.
    for (float down = 240; const char* name : {"order_id", "end_url", "url_params", "js"}) {
        Label(Field(panel, name, At::TopBand(down, 126, 60)).Owner(), "Title", name, At::TopBand(-60, 60, 12),
              kSmall.Left());
        down += 204;
    }
    PushButton(panel, "Commit", At::BottomBand(78, 156, 60), {.Text = "Commit"});
}

}  // namespace

void BuildWebCheckout(Node& canvas) {
    Node& checkout = Sheet(canvas, "WebViewCanvas", Palette::kNight).Owner();
    checkout.Add<WebViewCanvas>();

    Node& device = Group(checkout, "MobilePlatform");
    device.AddChild("WebView", BuildWebView);
    BuildToolbar(device);

    BuildEditorPanel(checkout);
    PushButton(checkout, "Copy", At::Bottom(0, 96, 540, 144), {.Hue = Hue::Grey, .Text = "Copy script"});
}
