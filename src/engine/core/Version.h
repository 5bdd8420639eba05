/*
 * Holds the two version strings as constants for any includer.
 */
#pragma once

inline constexpr const char* kAppVersion = "1.0.0";
inline constexpr const char* kEngineVersion = "1.0";
