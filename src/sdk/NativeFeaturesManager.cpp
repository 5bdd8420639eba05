#include "sdk/NativeFeaturesManager.h"

#include "engine/crypto/Crypto.h"
#include "framework/Debug.h"

std::string NativeFeaturesManager::GetDeviceLanguageCode() const {
    Debug::Log("GetDeviceLanguageCode");
    return "en";
}

std::string NativeFeaturesManager::GetDeviceUID() {
    // Not from the gameplay generator: a first launch would then run another track than the next with the same seed.
    constexpr size_t kIdBytes = 16;
    return _randomId = Crypto::ToHex(Crypto::RandomBytes(kIdBytes));
}
