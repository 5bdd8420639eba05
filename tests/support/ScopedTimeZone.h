#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process in another time zone while it lives.
class ScopedTimeZone {
public:
    // POSIX rules, which need no zone files.
    static constexpr const char* kUtc = "UTC0";
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ScopedTimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", rule, 1);
        tzset();
    }

    ~ScopedTimeZone() {
        _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};
