/*
 * Builds GDK events by hand and gives them straight to a widget. NewEvent fills in the window and
 * the device, the callers add position, time and key or button, and each event is freed after its
 * delivery. The widget must have been realized, since its GDK window goes into the events.
 */
#include "webview/SyntheticInput.h"

#include <cmath>

#include "webview/GlibOwned.h"

namespace SyntheticInput {
namespace {

using Event = GlibOwned<GdkEvent, gdk_event_free>;

// Event times are 32-bit milliseconds, so the value wraps after about 49.7 days.
guint32 Now() { return static_cast<guint32>(g_get_monotonic_time() / G_TIME_SPAN_MILLISECOND); }

Event NewEvent(GtkWidget* widget, GdkEventType type, GdkDevice* (*deviceOf)(GdkSeat*)) {
    Event event(gdk_event_new(type));
    // Freeing the event also drops a reference to its window, so it must be given one of its own.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    GdkDevice* device = deviceOf(gdk_display_get_default_seat(gtk_widget_get_display(widget)));
    gdk_event_set_device(event.get(), device);
    gdk_event_set_source_device(event.get(), device);
    return event;
}

void Place(auto& event, int x, int y) {
    event.time = Now();
    // An off-screen window has no place on the desktop, so the root position simply repeats the
    // local one.
    event.x = event.x_root = x;
    event.y = event.y_root = y;
}

void Strike(GtkWidget* widget, guint keyval, guint modifiers = 0) {
    GdkKeymapKey* keys = nullptr;
    gint keyCount = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gtk_widget_get_display(widget)), keyval, &keys,
                                      &keyCount);
    const GlibOwned<GdkKeymapKey, g_free> ownedKeys(keys);

    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        const Event event = NewEvent(widget, type, gdk_seat_get_keyboard);
        event->key.time = Now();
        event->key.keyval = keyval;
        event->key.state = modifiers;
        // The first key that yields the symbol stands for it. A character that the layout lacks
        // gets code 0 and is carried by keyval alone.
        event->key.hardware_keycode = keyCount > 0 ? keys[0].keycode : 0;
        gtk_widget_event(widget, event.get());
    }
}

guint KeyvalOf(WebProtocol::Key key) {
    using enum WebProtocol::Key;
    switch (key) {
        case Backspace: return GDK_KEY_BackSpace;
        case Delete: return GDK_KEY_Delete;
        case Enter: return GDK_KEY_Return;
        case Tab: return GDK_KEY_Tab;
        case Left: return GDK_KEY_Left;
        case Right: return GDK_KEY_Right;
        case Up: return GDK_KEY_Up;
        case Down: return GDK_KEY_Down;
        case Home: return GDK_KEY_Home;
        case End: return GDK_KEY_End;
    }
    // Reached only by a number that was cast to Key without being one of its values.
    return GDK_KEY_VoidSymbol;
}

}  // namespace

void Focus(GtkWidget* widget) {
    gtk_widget_grab_focus(widget);
    // Not through the window, which would ask the X server about itself.
    const Event event = NewEvent(widget, GDK_FOCUS_CHANGE, gdk_seat_get_keyboard);
    event->focus_change.in = TRUE;
    gtk_widget_send_focus_change(widget, event.get());
}

void Click(GtkWidget* widget, int x, int y) {
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        const Event event = NewEvent(widget, type, gdk_seat_get_pointer);
        Place(event->button, x, y);
        event->button.button = GDK_BUTTON_PRIMARY;
        // The state describes the moment before the event: no button is down at the press, but the
        // first one is at the release.
        event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
        gtk_widget_event(widget, event.get());
    }
}

void Scroll(GtkWidget* widget, int x, int y, int pixels) {
    // WebKit counts in wheel steps, whose length follows the height of the view.
    const double step = std::floor(std::pow(gtk_widget_get_allocated_height(widget), 2.0 / 3.0));
    const Event event = NewEvent(widget, GDK_SCROLL, gdk_seat_get_pointer);
    Place(event->scroll, x, y);
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    // A view 800 pixels high has a step of 86, the floor of 86.18, so 172 pixels become a delta of
    // 2.
    event->scroll.delta_y = pixels / step;
    gtk_widget_event(widget, event.get());
}

void Type(GtkWidget* widget, const std::string& text) {
    // Stepping through malformed UTF-8 could run past the end, so such text is dropped whole.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) return;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        // Control characters, such as a line break, are left out; Enter and Tab come through
        // Press.
        if (!g_unichar_iscntrl(character)) Strike(widget, gdk_unicode_to_keyval(character));
    }
}

void Press(GtkWidget* widget, WebProtocol::Key key, bool shift) {
    Strike(widget, KeyvalOf(key), shift ? GDK_SHIFT_MASK : 0);
}

}  // namespace SyntheticInput
