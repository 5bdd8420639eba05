#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorvo {

struct Info {
    static constexpr std::array Version{1, 6, 1};
};

struct Settings {
    std::string APP_ID;
    std::string SECRET_KEY;
};

/// The provider's events. They stand apart from it, so that a listener need not wait for its creation.
struct Events {
    static Events& Instance() { return Services::Get<Events>(); }

    Event<bool> OnReady;
    Event<> OnNoAdAvailable;
    Event<> OnAdNoReward;
    Event<> OnAdRewarded;
};

/// The provider of trial ads. Its native side is not connected, so it never has one.
class Quorvo : public Component {
public:
    /// Null while the scene has none.
    static Quorvo* Instance() { return InstanceSlot<Quorvo>(); }

    explicit Quorvo(bool isEnabled = false) : _isEnabled(isEnabled) {}

    Settings settings;

    bool Available() const { return _isEnabled; }
    // What a native side would override.
    virtual bool Init() { return false; }
    virtual bool CheckAd() { return false; }
    virtual bool AdRequest() { return false; }
    /// How the native side reports the end of an ad.
    void OnAdClosed(std::string_view resultCode) const;

private:
    void OnCreate() override;
    void OnStart() override;

    bool _isEnabled;
    bool missingKeyError = false;
};

}  // namespace Quorvo
