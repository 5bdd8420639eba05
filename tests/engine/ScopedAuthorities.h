#pragma once

#include <string>

/// While it lives, a folder stands in for the system's store of trusted authorities.
/// The test program is linked so that curl handles pass through here as their transfers start; the game has no
/// such switch.
class ScopedAuthorities {
public:
    explicit ScopedAuthorities(std::string folder);
    ScopedAuthorities(const ScopedAuthorities&) = delete;
    ScopedAuthorities& operator=(const ScopedAuthorities&) = delete;
    ~ScopedAuthorities();
};
