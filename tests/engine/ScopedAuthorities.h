#pragma once

#include <string>

/// While it lives, a folder stands in for the system's store of trusted authorities, for the transfers that start.
class ScopedAuthorities {
public:
    explicit ScopedAuthorities(std::string folder);
    ScopedAuthorities(const ScopedAuthorities&) = delete;
    ScopedAuthorities& operator=(const ScopedAuthorities&) = delete;
    ~ScopedAuthorities();
};
