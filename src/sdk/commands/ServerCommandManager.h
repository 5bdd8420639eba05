#pragma once

#include "engine/core/Services.h"
#include "sdk/commands/ComObject.h"

/// Runs one command at a time.
class ServerCommandManager {
public:
    static ServerCommandManager& Instance() { return Services::Get<ServerCommandManager>(); }

    bool IsCommandRunning() const { return _curCommandObject && _curCommandObject->IsRunning(); }
    /// Throws while another command runs; nothing is queued.
    void RunCommand(std::string command, const JsonValue& param, ComObject::ResultType resultType,
                    CommandResultDelegate callback);
    void AbortCurrentCommand();

private:
    std::shared_ptr<ComObject> _curCommandObject;
};
