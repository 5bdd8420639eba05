#pragma once

class Node;

/// The payment layer: its settings and clients, its three panels over every screen, and the waiting indicator.
void BuildPayments(Node& parent);

/// What the deposit screen and the card form say when a purchase can't be booked, and so is not made.
inline constexpr const char* kNoSpaceText = "The device is out of space: no purchase can be made now";

// The panels find their parts by the names given here, and are built active so that they can.
void BuildDepositScreen(Node& canvas);
void BuildCardForm(Node& canvas);
void BuildWebCheckout(Node& canvas);

/// A turning ring on a dark plate, named "Content", in the middle of `parent`. Taps pass through it.
Node& BuildSpinner(Node& parent);
