#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/host/Host.h"

/// One launch of the engine: it owns the scene and the services, and knows the order of a frame.
/// A frame is `Update`, then drawing if anybody looks, then `EndFrame`.
class Runtime {
public:
    Runtime(std::unique_ptr<Host> host, std::unique_ptr<Clock> clock, std::unique_ptr<LogSink> log = nullptr);
    ~Runtime();

    void Update();
    void EndFrame();

    bool IsInBackground() const { return _inBackground; }
    /// The caller runs no frames while the application is in the background.
    void SetInBackground(bool inBackground);

private:
    void RunFixedSteps();

    static constexpr double kSecondsBetweenGiveBacks = 5;

    Services _services;
    double _nextFixedStep = 0;
    // Not in the first frames, which the player waits for.
    double _nextGiveBack = kSecondsBetweenGiveBacks;
    bool _inBackground = false;
};
