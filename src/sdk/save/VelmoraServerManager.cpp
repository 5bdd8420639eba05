/*
 * Builds the "Initialize" and "Sync" commands from the save and defines what their replies would
 * change. Both reply handlers end by firing the one callback that InitializeBackend stores in
 * _backendCallback. An "Initialize" reply goes through Apply before the cross promotion and the
 * store are set up from the local configuration, while a "Sync" reply changes only the stamp.
 * Everything works on the single container that VelmoraSaveManager owns.
 */
#include "sdk/save/VelmoraServerManager.h"

#include "engine/core/Saturate.h"
#include "engine/host/Host.h"
#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"
#include "sdk/NativeFeaturesManager.h"
#include "sdk/commands/BackendInitializationResponseData.h"
#include "sdk/commands/GameCommandManager.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"

namespace {

VelmoraGameSaveContainer& Save() { return VelmoraSaveManager::Instance().GameSaveContainer(); }

void Apply(const BackendInitializationResponseData& reply) {
    if (reply.Account) LocalRegistryManager::UpdateAccountData(*reply.Account);
    // Must come before the coupon, because UpdateGameSave replaces the coins. With 500 coins from
    // the backend and a coupon of 100 the result is 600; in the other order the coupon would be
    // lost and 500 would remain.
    if (reply.GameSave) VelmoraSaveManager::Instance().UpdateGameSave(*reply.GameSave);
    if (reply.Coupon) {
        Save().RDCStamp = reply.Coupon->RDCStamp;
        Save().CurrencyAmount = SaturatingAdd(Save().CurrencyAmount.Value(), reply.Coupon->couponValue);
    }
}

}  // namespace

void VelmoraServerManager::InitializeBackend(CallbackInvoker::EventCallback initCallback) {
    // A second call replaces a callback that has not fired yet.
    _backendCallback = std::move(initCallback);
    const DeviceInfo& device = Host::Instance().Device();
    JsonObject parameters;
    parameters.Set("deviceName", device.Name).Set("deviceModel", device.Model);
    parameters.Set("stamp", Save().Stamp).Set("rdcs", Save().RDCStamp);

    Debug::Log("Running initialize command");
    GameCommandManager::RunGameCommand<BackendInitializationResponseData>(
        "Initialize", parameters, std::bind_front(&VelmoraServerManager::InitializationCallback, this), false);
}

void VelmoraServerManager::SaveGameToBackend(const CallbackInvoker::EventCallback&) {
    // The token and the locale go into the container first, since the whole container is what the
    // command sends.
    Save().NotifId = NativeFeaturesManager::Instance().GetNotificationToken();
    VelmoraSaveManager::Instance().NoteLocale();
    GameCommandManager::RunGameCommand<VelmoraGameSaveContainer>(
        "Sync", Save(), std::bind_front(&VelmoraServerManager::GameSaveSyncCallback, this), false);
}

void VelmoraServerManager::InitializationCallback(const std::any& response, RequestResultType status,
                                                  const std::string& error) {
    Debug::Log(Format("Initialize cmd answer status : {0}", NameOf(status)));
    if (!error.empty()) Debug::Log("Backend init finished with an error : " + error);
    const auto reply = ResponseAs<BackendInitializationResponseData>(response);
    if (status == RequestResultType::Success && reply) Apply(*reply);

    // From here on the status no longer matters: after a failed command the promotion and the
    // store are still set up, from the configuration held locally.
    const GameConfig& config = LocalRegistryManager::Config();
    VelmoraCanvas::Instance().InitCrossPromo(config.CrossPromoImageUrl, config.CrossPromoLinkUrl);
    InAppManager::Instance().Initialize(config.Offers,
                                        std::bind_front(&VelmoraServerManager::InAppInitializationComplete, this));

    // Guarded, so that a registry that can't be written does not keep the callback below from
    // firing.
    Debug::Guard(LocalRegistryManager::SaveLocalRegistry);
    // The argument is empty on success and on failure alike, so the caller learns only that the
    // step is over.
    CallOnce(_backendCallback, std::any());
}

void VelmoraServerManager::GameSaveSyncCallback(const std::any& response, RequestResultType status,
                                                const std::string& error) {
    // An error text outweighs the status: a reply that carries both an error and Success leaves
    // the stamp as it was.
    if (!error.empty()) {
        Debug::Log("GameSave sync finished with an error : " + error);
    } else if (status == RequestResultType::Success) {
        Debug::Log("Save request answered with status success");
        if (const auto reply = ResponseAs<VelmoraGameSaveContainer>(response)) Save().Stamp = reply->Stamp;
    }
    CallOnce(_backendCallback, std::any());
    // Runs after the callback, so changes that it makes to the save are written too, and runs even
    // when the sync failed.
    VelmoraSaveManager::Instance().SaveToDisk();
}

void VelmoraServerManager::InAppInitializationComplete(const std::any& param) const {
    // The cast throws when the argument holds anything but a bool, so InAppManager must pass a
    // plain bool to this callback.
    Debug::Log(Format("InAppManager complete init successfully ? : {0}", std::any_cast<bool>(param)));
}

void VelmoraServerManager::SyncCallback(const std::any&, RequestResultType, const std::string&) const {
    throw std::logic_error("Missing method: VelmoraServerManager::SyncCallback");
}
