#pragma once

#include <functional>
#include <string>

#include "engine/Runtime.h"

/// What a launch runs on.
struct Launch {
    std::unique_ptr<::Host> Host;
    std::unique_ptr<::Clock> Clock;
    /// Standard error when null.
    std::unique_ptr<LogSink> Log;
    /// Overrides the packaged settings; empty for none.
    std::string SettingsFile;
    /// Runs once the engine is up and before the scene is built.
    std::function<void()> Prepare;
};

/// One launch of the whole game, which owns all that it consists of.
class Application : public Runtime {
public:
    /// Throws a line for the user when the settings or the resources are unusable.
    explicit Application(Launch launch);
};
