#pragma once

#include "framework/CallbackInvoker.h"
#include "sdk/commands/RequestResultType.h"

/// Sends the commands that concern the save, and holds the handlers of their replies.
class VelmoraServerManager {
public:
    static VelmoraServerManager& Instance() { return Services::Get<VelmoraServerManager>(); }

    /// Sends "Initialize".
    void InitializeBackend(CallbackInvoker::EventCallback initCallback);
    /// Sends "Sync". The callback is not used.
    void SaveGameToBackend(const CallbackInvoker::EventCallback& saveCallback);

    // GameCommandManager drops every reply, so none of these is called in the game.
    void InitializationCallback(const std::any& response, RequestResultType status, const std::string& error);
    void GameSaveSyncCallback(const std::any& response, RequestResultType status, const std::string& error);
    void InAppInitializationComplete(const std::any& param) const;
    /// Always throws.
    void SyncCallback(const std::any& response, RequestResultType status, const std::string& error) const;

private:
    CallbackInvoker::EventCallback _backendCallback;
};
