#pragma once

#include "sdk/commands/ComObject.h"
#include "sdk/commands/GameCommandResult.h"

/// Sends commands whose reply is a `GameCommandResult<T>`.
class GameCommandManager {
public:
    /// The reply is read and verified, and then dropped: `callback` is never called. Throws while a command runs.
    template <class T>
    static void RunGameCommand(std::string command, const auto& param, const CommandResultDelegate& /*callback*/,
                               bool disableUpdateCheck) {
        Run(std::move(command), ToJsonValue(param), ComObject::ParseAs<GameCommandResult<T>>, disableUpdateCheck);
    }

    /// Takes over a configuration that came with the reply, and passes the `T` inside it on to `callback`.
    template <class T>
    static void OnGameCommandAnswerRecieved(const std::any& response, RequestResultType status,
                                            const std::string& error, const CommandResultDelegate& callback,
                                            std::string_view command, const std::any& /*param*/ = {}) {
        LogAnswer(status, error, command);
        if (status != RequestResultType::Success) return callback({}, status, error);
        const auto result = ResponseAs<GameCommandResult<T>>(response);
        if (!result) return callback({}, RequestResultType::Error, "Missing Response");
        if (result->Config) AdoptConfig(result->Config);
        callback(result->response ? std::any(result->response) : std::any(), status, error);
    }

private:
    static void Run(std::string command, const JsonValue& param, ComObject::ResultType resultType,
                    bool disableUpdateCheck);
    static void LogAnswer(RequestResultType status, std::string_view error, std::string_view command);
    static void AdoptConfig(const std::shared_ptr<GameConfig>& config);

    bool _disableUpdateCheck = false;
    /// Stays "never": a time-out is reported as an error like any other.
    DateTime _lastTimeOut;
};
