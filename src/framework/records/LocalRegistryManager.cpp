/*
 * Loads the registry on first use, keeps it in the manager service and writes it back on request.
 * A load removes duplicate ad records, falls back to a new registry when nothing could be read,
 * and then fills in a missing device id and configuration. Changes stay in memory until
 * `SaveLocalRegistry` is called. Erasing drops both the memory copy and the files, so the next
 * access starts anew.
 */
#include "framework/records/LocalRegistryManager.h"

#include <ranges>

#include "engine/core/Resources.h"
#include "engine/host/Host.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/records/LocalConfigHolder.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

constexpr const char* kFileName = "Registry.json";
constexpr const char* kTwinName = "Registry.wtf";

// The optional inside the call lets a JSON null come back as no holder. A `JsonError` ends the
// same way, after a log line.
std::optional<LocalConfigHolder> ParseHolder(std::string_view json) {
    try {
        return VelmoraUtils::GetSerializer().Deserialize<std::optional<LocalConfigHolder>>(json);
    } catch (const JsonError& error) {
        Debug::Log(error.what());
        return std::nullopt;
    }
}

/// Null when the package has none for this platform.
std::shared_ptr<GameConfig> LoadPackagedConfig() {
    const std::string json = Resources::ReadText("GameResources/GameConfig").value_or("");
    const std::optional<LocalConfigHolder> holder = json.empty() ? std::nullopt : ParseHolder(json);
    if (!holder) {
        Debug::LogError(json.empty() ? "Failed to load GameConfig resource" : "Localconf could not be deserialized");
        return nullptr;
    }
    auto config = Host::Instance().Device().Platform == Platform::iOS ? holder->iOSConfig : holder->androidConfig;
    // The offers are kept once for both platforms, so the chosen configuration receives the common
    // list in place of its own.
    if (config) config->Offers = holder->offers;
    return config;
}

/// Gives a new registry, or a stored one with holes, its account and its configuration.
void FillInDefaults(LocalRegistry& registry) {
    // Filled in only when missing, so a stored id stays the same from one start to the next.
    if (!registry.Account.DeviceUid) registry.Account.DeviceUid = VelmoraUtils::GetDeviceUID();
    if (!registry.Config) registry.Config = LoadPackagedConfig();
    // An empty configuration is the last resort, because `Config()` dereferences the pointer
    // without a check.
    if (!registry.Config) registry.Config = std::make_shared<GameConfig>();
}

}  // namespace

// Returns a reference to the owning pointer, so callers can replace or clear the registry through
// it.
std::shared_ptr<LocalRegistry>& LocalRegistryManager::Loaded() {
    return Services::Get<LocalRegistryManager>()._registryData;
}

LocalRegistry& LocalRegistryManager::GetLocalRegistry() {
    std::shared_ptr<LocalRegistry>& registry = Loaded();
    if (registry) return *registry;

    registry = FileManager::Instance().GetJSONObject<LocalRegistry>(kFileName, false, true);
    // Works on the same pointer that `registry` refers to, and returns at once when the load gave
    // nothing.
    CleanupRegistry();
    if (!registry) {
        if (Services::Get<LocalRegistryManager>()._unreadable.Note(kFileName))
            Debug::LogWarning("The registry cannot be read, so the account was started afresh");
        registry = std::make_shared<LocalRegistry>();
    }
    FillInDefaults(*registry);
    return *registry;
}

void LocalRegistryManager::SaveLocalRegistry() {
    if (!Loaded()) return;
    // Has to come before the save, which writes to the same file name.
    Services::Get<LocalRegistryManager>()._unreadable.SetAside();
    FileManager::Instance().SaveJSONObject(kFileName, *Loaded());
}

void LocalRegistryManager::UpdateConfig(std::shared_ptr<GameConfig> config) {
    // Null leaves the present configuration in force.
    if (config) GetLocalRegistry().Config = std::move(config);
}

void LocalRegistryManager::UpdateAccountData(const AccountData& account) {
    // `DeviceUid` is left alone, since it is made on this device.
    AccountData& own = GetLocalRegistry().Account;
    own.PlayerSaveId = account.PlayerSaveId;
    own.UserId = account.UserId;
    own.DeviceId = account.DeviceId;
}

void LocalRegistryManager::EraseRegistry() {
    // With the pointer cleared, a save does nothing until the registry is next requested.
    Loaded() = nullptr;
    // Lookups read the twin first and the plain file after it, so neither may stay behind.
    const std::string folder = FileManager::PersistentDataPath() + "/";
    for (const char* name : {kTwinName, kFileName}) Disk::Remove(folder + name);
}

void LocalRegistryManager::CleanupRegistry() {
    if (!Loaded()) return;
    std::vector<AddSpaceDisplay>& displays = Loaded()->AdsLastDisplays;
    std::vector<AddSpaceDisplay> kept;
    std::set<std::string> seen;
    // Walking backwards meets the latest entry of each space first: A1, B1, A2 keeps A2 and B1.
    // The list ends up reversed, which lookups by name don't notice.
    for (const AddSpaceDisplay& display : displays | std::views::reverse) {
        if (seen.insert(display.Space).second) kept.push_back(display);
    }
    // Counted before the move, which gives up the contents of `kept`.
    const size_t dropped = displays.size() - kept.size();
    displays = std::move(kept);
    if (dropped > 0) Debug::Log(Format("Cleaned AdsLastDisplays in registry : {0} recs", dropped));
}
