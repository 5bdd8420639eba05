/*
 * Keeps the single provider instance and turns its native result codes into events for the
 * listeners.
 */
#include "sdk/ads/Quorvo.h"

#include "engine/scene/Node.h"
#include "framework/Debug.h"

namespace Quorvo {
namespace {

constexpr std::string_view kNoAdAvailable = "9";
constexpr std::string_view kRewarded = "10";
constexpr std::string_view kNoReward = "11";

}  // namespace

void Quorvo::OnCreate() {
    // The first instance stays; a duplicate removes its own node.
    if (Instance()) {
        Debug::LogWarning("Only one Quorvo instance may exist");
        return Owner().Destroy();
    }
    InstanceSlot<Quorvo>() = this;
    missingKeyError = settings.APP_ID.empty();
}

void Quorvo::OnStart() {
    // Without an APP_ID the event is not raised at all, not even with false, so listeners must not
    // count on it.
    if (!missingKeyError) Events::Instance().OnReady.Raise(Init());
}

void Quorvo::OnAdClosed(std::string_view resultCode) const {
    const Events& events = Events::Instance();
    if (resultCode == kNoAdAvailable) return events.OnNoAdAvailable.Raise();
    if (resultCode == kRewarded) return events.OnAdRewarded.Raise();
    if (resultCode == kNoReward) return events.OnAdNoReward.Raise();
    Debug::LogError("OnAdClosed : Unknown result code");
}

}  // namespace Quorvo
