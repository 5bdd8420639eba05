#pragma once

#include "framework/files/UnreadableFile.h"
#include "framework/records/LocalRegistry.h"

/// Owns the local registry and its file.
class LocalRegistryManager {
public:
    /// Loads the registry, or makes a new one, on first use.
    static LocalRegistry& GetLocalRegistry();
    /// The configuration in force.
    static GameConfig& Config() { return *GetLocalRegistry().Config; }
    static void SaveLocalRegistry();

    /// The caller saves.
    static void UpdateConfig(std::shared_ptr<GameConfig> config);
    /// Takes over the ids that the backend assigns, and nothing else.
    static void UpdateAccountData(const AccountData& account);
    static void EraseRegistry();
    /// Keeps only the newest record of each ad space.
    static void CleanupRegistry();

private:
    static std::shared_ptr<LocalRegistry>& Loaded();

    std::shared_ptr<LocalRegistry> _registryData;
    /// Holds the player's account, so it is kept when the new registry is saved.
    UnreadableFile _unreadable;
};
