#pragma once

#include <optional>
#include <string>

/// An Xvfb of the test's own, which is the display of the programs started while it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    int _process = 0;
    std::optional<std::string> _previous;
};
