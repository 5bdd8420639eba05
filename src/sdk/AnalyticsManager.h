#pragma once

#include <map>
#include <vector>

#include "engine/core/Services.h"
#include "engine/time/DateTime.h"

enum class TransactionType { Credit, Debit };

/// Where the game reports its events. No tracking service is connected, so nothing is recorded.
class AnalyticsManager {
public:
    using Data = std::map<std::string, std::string>;
    enum class ProgressionState { Start, Complete, Fail };

    /// An event that has begun and not yet ended.
    struct TimeTrackedEvent {
        std::string Name;
        AnalyticsManager::Data Data;
        /// In UTC.
        DateTime StartTime;

        float Elapsed() const { return static_cast<float>((DateTime::UtcNow() - StartTime).TotalSeconds()); }
    };

    static AnalyticsManager& Instance() { return Services::Get<AnalyticsManager>(); }

    void InitAnalytics() {}
    void TrackDesign(std::string_view /*eventName*/, std::optional<float> /*val*/ = {}, const Data& = {}) {}
    void TrackEvent(std::string_view /*eventName*/, const Data& = {}, std::optional<float> /*eventValue*/ = {}) {}
    void TrackProgression(ProgressionState, const Data& = {}, std::optional<int> /*val*/ = {}) {}
    void TrackResource(TransactionType, std::string_view /*currency*/, float /*amount*/, std::string_view /*itemType*/,
                       std::string_view /*itemId*/) {}
    void TrackPurchase(float /*dollarValue*/, std::string_view /*currencyIsoCode*/, double /*price*/,
                       std::string_view /*inAppName*/, std::string_view /*inAppID*/, std::string_view /*inAppShop*/,
                       std::string_view /*receipt*/, std::string_view /*signature*/) {}
    void BeginTimedEvent(std::string_view /*eventName*/, const Data& /*dimensions*/ = {}) {}
    void EndTimedEvent(std::string_view /*eventName*/) {}

private:
    // For a tracking service to keep, once there is one.
    bool _isInit = false;
    std::vector<TimeTrackedEvent> _TrackedEvents;
};
