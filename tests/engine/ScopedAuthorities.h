#pragma once

#include <string>

/// While it lives, a folder stands in for the system's store of trusted authorities.
/// The test program is linked so that new curl handles pass through here; the game has no such switch.
class ScopedAuthorities {
public:
    explicit ScopedAuthorities(std::string folder);
    ScopedAuthorities(const ScopedAuthorities&) = delete;
    ScopedAuthorities& operator=(const ScopedAuthorities&) = delete;
    ~ScopedAuthorities();
};
