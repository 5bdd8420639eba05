#include "journeys/RemoteControl.h"

#include <stdexcept>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

RemoteControl::RemoteControl() : _display(XOpenDisplay(nullptr)) {
    if (!_display) throw std::runtime_error("Cannot open the display");
    _centreX = XDisplayWidth(_display, 0) / 2;
    _centreY = XDisplayHeight(_display, 0) / 2;
}

RemoteControl::~RemoteControl() { XCloseDisplay(_display); }

void RemoteControl::Click(int x, int y) {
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
    const auto colour = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xffffff);
    XDestroyImage(image);
    return colour;
}
