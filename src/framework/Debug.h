#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

class Node;

/// The gate through which the game's log lines pass. `context` is the node that a line is about.
class Debug {
public:
    static bool EnableDebug();
    static void SetEnableDebug(bool enable);

    static void Log(std::string_view message, const Node* context = nullptr);
    static void LogWarning(std::string_view message, const Node* context = nullptr);
    static void LogError(std::string_view message, const Node* context = nullptr);
    static void LogException(const std::exception& error, const Node* context = nullptr);

    /// Runs `action` and logs what it throws. False if it threw.
    template <class Action>
    static bool Guard(Action&& action) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            LogException(error);
            return false;
        } catch (...) {
            LogException(std::runtime_error("A throw of an unknown type"));
            return false;
        }
    }
};
