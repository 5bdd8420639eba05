/*
 * Starts game commands through the one-at-a-time runner and holds the shared steps for handling an
 * answer. A flag kept on the service links the two ends: Run stores whether to skip the update
 * check, and AdoptConfig uses it up when a configuration arrives.
 */
#include "sdk/commands/GameCommandManager.h"

#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"
#include "sdk/commands/ServerCommandManager.h"
#include "sdk/overlay/VelmoraCanvas.h"

void GameCommandManager::Run(std::string command, const JsonValue& param, ComObject::ResultType resultType,
                             bool disableUpdateCheck) {
    Services::Get<GameCommandManager>()._disableUpdateCheck = disableUpdateCheck;
    ServerCommandManager& runner = ServerCommandManager::Instance();
    if (runner.IsCommandRunning()) throw std::logic_error("Command already running");
    const auto dropOutcome = [](const std::any&, RequestResultType, const std::string&) {};
    runner.RunCommand(std::move(command), param, std::move(resultType), dropOutcome);
}

// The first line is logged for any status, the second just for Error, so a TimeOut would show by
// its name alone.
void GameCommandManager::LogAnswer(RequestResultType status, std::string_view error, std::string_view command) {
    Debug::Log(Format("OnGameCommandAnswerRecieved status : {0}", NameOf(status)));
    if (status == RequestResultType::Error) {
        Debug::LogError(Format("The command : {0} failed with error : {1}", command, error));
    }
}

void GameCommandManager::AdoptConfig(const std::shared_ptr<GameConfig>& config) {
    Debug::Log("Backend request returned a config");
    // Comes before the version check because DisplayGameNeedUpdate reads its address from
    // LocalRegistryManager.
    LocalRegistryManager::UpdateConfig(config);

    // Reading the flag also clears it: one skip covers one configuration, and the next is checked
    // unless Run sets it again.
    const bool skipCheck = std::exchange(Services::Get<GameCommandManager>()._disableUpdateCheck, false);
    bool forceUpdate = false;
    if (skipCheck || !config->IsVersionDepricated(forceUpdate)) return;
    Debug::Log(Format("Config indicates that there is an update and it will be forced ? {0}", forceUpdate));
    VelmoraCanvas::Instance().DisplayGameNeedUpdate(forceUpdate);
}
