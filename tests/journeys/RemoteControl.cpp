/*
 * Talks to the X server over one connection that the constructor opens and the destructor closes.
 * Input goes in through the XTest extension, so programs see it as coming from real devices;
 * pixels are read from the root window, and windows are closed by a message that they may take
 * their time to answer. The methods that send something end with XSync, which waits until the
 * server has processed the requests, not until a program has reacted.
 */
#include "journeys/RemoteControl.h"

#include <stdexcept>
#include <string>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

RemoteControl::RemoteControl() : _display(XOpenDisplay(nullptr)) {
    if (!_display) throw std::runtime_error("Cannot open the display");
    _centreX = XDisplayWidth(_display, 0) / 2;
    _centreY = XDisplayHeight(_display, 0) / 2;
}

RemoteControl::~RemoteControl() { XCloseDisplay(_display); }

void RemoteControl::Click(int x, int y) {
    // The pointer moves first, since a button event happens wherever the pointer is.
    XTestFakeMotionEvent(_display, 0, _centreX + x, _centreY + y, CurrentTime);
    for (const Bool down : {True, False}) XTestFakeButtonEvent(_display, Button1, down, CurrentTime);
    XSync(_display, False);
}

void RemoteControl::Press(const char* key) {
    const KeyCode code = XKeysymToKeycode(_display, XStringToKeysym(key));
    for (const Bool down : {True, False}) XTestFakeKeyEvent(_display, code, down, CurrentTime);
    XSync(_display, False);
}

std::uint32_t RemoteControl::Pixel(int x, int y) const {
    XImage* image =
        XGetImage(_display, XDefaultRootWindow(_display), _centreX + x, _centreY + y, 1, 1, AllPlanes, ZPixmap);
    // Keeps the low 24 bits; any bits above the colour are dropped.
    const auto colour = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xffffff);
    XDestroyImage(image);
    return colour;
}

std::set<unsigned long> RemoteControl::CloseWindows(std::string_view title) {
    const Window root = XDefaultRootWindow(_display);
    const Atom protocols = XInternAtom(_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(_display, "WM_DELETE_WINDOW", False);
    Window top = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::set<unsigned long> closed;
    if (!XQueryTree(_display, root, &top, &parent, &children, &count)) return closed;
    // Looks at direct children of the root only, and skips those without a name.
    for (unsigned at = 0; at < count; ++at) {
        // Whatever its encoding: the title sought is ASCII.
        XTextProperty name{};
        if (!XGetWMName(_display, children[at], &name)) continue;
        const bool named = std::string_view(reinterpret_cast<const char*>(name.value), name.nitems) == title;
        XFree(name.value);
        if (!named) continue;
        XEvent close{
            .xclient = {.type = ClientMessage, .window = children[at], .message_type = protocols, .format = 32}};
        close.xclient.data.l[0] = static_cast<long>(deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(_display, children[at], False, NoEventMask, &close);
        // A window that is still there on the next call is asked and reported again.
        closed.insert(children[at]);
    }
    XFree(children);
    XSync(_display, False);
    return closed;
}
