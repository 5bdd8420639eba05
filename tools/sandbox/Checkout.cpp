/*
 * Shows the payment pages and writes the payer's choice into the order book. Show picks the page
 * from the order's status: the form while it is being paid, the outcome afterwards. Decide settles
 * the order and redirects to the end address, where Show answers again.
 */
#include "sandbox/Checkout.h"

#include <fmt/format.h>

namespace Sandbox {
namespace {

// The heights are in vh so that the controls fall where the header's fractions say. The note's
// middle is at 9 + 31 + 6 + 8 / 2 = 50, Pay's at 75 + 2.5 + 9 / 2 = 82, and Decline's one button
// and a 2vh margin lower, at 93. Change a height here and those constants must follow. The body's
// bottom padding lets the last section scroll clear of the fixed footer.
constexpr const char* kStyle = R"(
* { box-sizing: border-box; margin: 0 }
body { font: 15px/1.45 sans-serif; color: #1f2937; background: #f3f5f8; padding-bottom: 27vh }
header { height: 9vh; display: grid; place-content: center; background: #fde9a9; color: #573f00; font-weight: bold }
.sum { height: 31vh; display: grid; place-content: center; text-align: center; gap: 2px }
.sum h1 { font-size: 44px; line-height: 1.2 }
.quiet, label, dt { color: #566172 }
#badge { visibility: hidden; color: #0b6b5d; font-weight: bold }
label { display: flex; align-items: end; height: 6vh; padding: 0 20px 4px }
input { display: block; width: calc(100% - 40px); height: 8vh; margin: 0 20px; padding: 0 12px; font: inherit;
        border: 1px solid #9aa5b5; border-radius: 8px }
section { margin: 16px 20px; padding: 14px 16px; background: #fff; border-radius: 10px }
h2 { font-size: 16px; margin-bottom: 6px }
dl { display: grid; grid-template-columns: auto 1fr; gap: 4px 16px }
dd { text-align: right; overflow-wrap: anywhere }
footer { position: fixed; inset: 75vh 0 0; padding: 2.5vh 20px 0; background: #fff; box-shadow: 0 -2px 10px #0002 }
button { display: block; width: 100%; height: 9vh; margin-bottom: 2vh; font: bold 17px sans-serif; border: 0;
         border-radius: 10px; background: #e4e8ee; color: #1f2937 }
button[value=pay] { background: #0b7d6c; color: #fff }
button:active { filter: brightness(0.85) }
)";

// The style goes in as an argument and not as part of the format string, so its braces need no
// doubling.
constexpr const char* kFrame = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Sandbox checkout</title><link rel="icon" href="data:,"><style>{style}</style>
<header>Sandbox: no money moves</header>
{content}
</html>)";

// The hidden field carries the order's number to Decide, and the button pressed adds its own value
// as `choice`.
constexpr const char* kForm = R"(<form method="post" action="/checkout/decide">
<input type="hidden" name="order" value="{order}">
<div class="sum"><p class="quiet">Pay Pimlo with {channel}</p><h1>{amount}</h1><p id="badge">Card checked</p></div>
<label for="note">Note for the receipt (optional)</label><input id="note" name="note" autocomplete="off">
<section><h2>Order</h2><dl><dt>Number<dd>{order}<dt>Method<dd>{channel}<dt>Total<dd>{amount}</dl></section>
<section><h2>About this page</h2><p class="quiet">It stands in for a payment provider and runs on this computer.
Pay marks the order as paid and Decline as failed. The game then asks what became of it, just as it would ask the
real service. Orders are forgotten when the sandbox stops.</p></section>
<footer><button name="choice" value="pay">Pay</button><button name="choice" value="decline">Decline</button></footer>
</form>)";

constexpr const char* kOutcome =
    R"(<div class="sum"><h1>{}</h1><p class="quiet">You can return to the game.</p></div>)";

// This is itself a format string, hence the doubled braces around the function's body. The text
// only defines the function, so the badge stays hidden until something calls it.
constexpr const char* kPageScript = R"(function all() {{
    document.getElementById('badge').style.visibility = 'visible';
    fetch('/checkout/script-ran?order={}');
}})";

Reply Page(const std::string& content) {
    return Reply::Html(fmt::format(kFrame, fmt::arg("style", kStyle), fmt::arg("content", content)));
}

// A name that is neither of the two known ones, such as one sent to the cash API, is also shown as
// a credit card.
const char* ChannelTitle(const std::string& channel) {
    if (channel == "paypal") return "PayPal";
    return channel == "cash_app" ? "Cash App" : "credit card";
}

// An amount of 4.5 is shown as $4.50. std::stod throws on text that is not a number; the payment
// centre checks the amount's form before it opens an order.
std::string AmountText(const Order& order) {
    // The cash API is told what is bought, but not its price.
    return order.Amount.empty() ? "Your order" : fmt::format("${:.2f}", std::stod(order.Amount));
}

}  // namespace

// The handlers capture `this`, so the object must stay in place for as long as the server may call
// them. Both page addresses lead to Show, because the status and not the address decides what is
// seen.
Checkout::Checkout(Server& server, OrderBook& orders) : _server(server), _orders(orders) {
    server.Route("GET", kPagePath, [this](const Request& request) { return Show(request); });
    server.Route("GET", kEndMarker, [this](const Request& request) { return Show(request); });
    server.Route("POST", "/checkout/decide", [this](const Request& request) { return Decide(request); });
    server.Route("GET", "/checkout/script-ran", [this](const Request& request) {
        _orders.MarkPageScriptRan(request.Field("order"));
        return Reply{.Body = "{}"};
    });
}

std::string Checkout::PageUrl(const Order& order) const {
    return fmt::format("{}{}?order={}", _server.Url(), kPagePath, order.Number);
}

std::string Checkout::PageScript(const Order& order) { return fmt::format(kPageScript, order.Number); }

Reply Checkout::Show(const Request& request) const {
    const auto order = _orders.Find(request.Field("order"));
    if (!order) return Reply::NotFound();
    if (order->Status != OrderStatus::Paying) {
        return Page(fmt::format(kOutcome, order->Status == OrderStatus::Paid ? "Paid" : "Declined"));
    }
    return Page(fmt::format(kForm, fmt::arg("order", order->Number), fmt::arg("channel", ChannelTitle(order->Channel)),
                            fmt::arg("amount", AmountText(*order))));
}

// Any choice but "pay" declines. Settle ignores an order that is already decided, so sending the
// form twice keeps the first choice and leads to the same outcome page.
Reply Checkout::Decide(const Request& request) {
    const auto order = _orders.Find(request.Field("order"));
    if (!order) return Reply::NotFound();
    const bool paid = request.Field("choice") == "pay";
    _orders.Settle(order->Number, paid ? OrderStatus::Paid : OrderStatus::Declined, request.Field("note"));
    // A 303 makes the browser fetch the next page with GET, so reloading it does not post the form
    // again.
    return Reply::Redirect(303, fmt::format("{}?order={}", kEndMarker, order->Number));
}

}  // namespace Sandbox
