#pragma once

#include <gtk/gtk.h>

#include "engine/web/WebProtocol.h"

// An off-screen window hears nothing from the desktop, so the game's input is replayed as GDK events.
namespace SyntheticInput {

/// Makes the widget believe that it has the keyboard, without which it draws no caret.
void Focus(GtkWidget* widget);
void Click(GtkWidget* widget, int x, int y);
void Scroll(GtkWidget* widget, int x, int y, int pixels);
void Type(GtkWidget* widget, const std::string& text);
void Press(GtkWidget* widget, WebProtocol::Key key, bool shift);

}  // namespace SyntheticInput
