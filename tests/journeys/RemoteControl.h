#pragma once

#include <cstdint>
#include <set>
#include <string_view>

struct _XDisplay;

/// A hand on the real mouse and keyboard of the X display that DISPLAY names, and an eye on its pixels.
/// Points are pixels from the centre of the display, with Y down.
class RemoteControl {
public:
    RemoteControl();
    ~RemoteControl();
    RemoteControl(const RemoteControl&) = delete;
    RemoteControl& operator=(const RemoteControl&) = delete;

    void Click(int x, int y);
    /// By its X name, such as "Escape".
    void Press(const char* key);
    /// 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) const;
    /// Asks each top-level window of that title to close, as a window manager's close button does, and gives their ids.
    std::set<unsigned long> CloseWindows(std::string_view title);

private:
    _XDisplay* _display;
    int _centreX = 0, _centreY = 0;
};
