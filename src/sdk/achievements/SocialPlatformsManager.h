#pragma once

#include "framework/CallbackInvoker.h"

/// The games service: sign-in, achievements and leaderboards. None is connected, so most of this does nothing.
class SocialPlatformsManager {
public:
    using EventCallback = CallbackInvoker::EventCallback;

    static SocialPlatformsManager& Instance() { return Services::Get<SocialPlatformsManager>(); }

    /// Set once the player has asked for achievements or a leaderboard.
    bool VerifyUserConnectivity = false;

    /// Calls back, with false, only for a player who has signed out.
    void Init(EventCallback callback);
    /// `byPass` forgets that the player signed out.
    void ConnectSocialPlatform(bool byPass);
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused) { OnApplicationFocus(!paused); }

    bool IsUserLoggedIn() const { return false; }
    void DisconnectGPGS() {}
    void SocialPlatformAuthComplete(bool /*successAuth*/) {}
    void ReportAchievementProgress(std::string_view /*achievementId*/, float /*val*/, const EventCallback&) {}
    void ShowAchievements() {}
    void ShowLeaderBoard(std::string_view /*leaderBoardId*/) {}
    void SubmitScore(int64_t /*score*/, std::string_view /*leaderBoardId*/, const EventCallback&) {}
    void CheckNetwork(const std::any& /*param*/) {}

private:
    EventCallback _initializationComplete;
};
