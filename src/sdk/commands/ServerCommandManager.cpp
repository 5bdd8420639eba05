/*
 * Keeps the current command in one slot. A finished command stays there until the next replaces it
 * or an abort empties it, so a free runner is recognised by IsRunning, not by an empty slot alone.
 */
#include "sdk/commands/ServerCommandManager.h"

void ServerCommandManager::RunCommand(std::string command, const JsonValue& param, ComObject::ResultType resultType,
                                      CommandResultDelegate callback) {
    if (IsCommandRunning()) throw std::logic_error("Command " + _curCommandObject->ToString() + " already running");
    _curCommandObject =
        std::make_shared<ComObject>(std::move(command), param, std::move(resultType), std::move(callback));
    _curCommandObject->Run();
}

void ServerCommandManager::AbortCurrentCommand() {
    // The slot is emptied first, so the runner counts as free at once, while the local pointer
    // keeps the command alive through Abort.
    if (const auto command = std::exchange(_curCommandObject, nullptr)) command->Abort("");
}
