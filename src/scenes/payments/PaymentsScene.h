#pragma once

class Node;

/// The payment layer: its settings and clients, its three panels over every screen, and the waiting indicator.
void BuildPayments(Node& parent);

/// What the deposit screen says under its channels while a purchase can't be booked, and so none can be chosen.
inline constexpr const char* kNoSpaceText = "Free some space to pay";

// The panels find their parts by the names given here, and are built active so that they can.
void BuildDepositScreen(Node& canvas);
void BuildCardForm(Node& canvas);
void BuildWebCheckout(Node& canvas);

/// A turning ring on a dark plate, named "Content", in the middle of `parent`. Taps pass through it.
Node& BuildSpinner(Node& parent);
