/*
 * Offers the device's language, ids, notifications and sharing through one shared instance. The
 * SocialShare overloads differ in what is shared: text, a texture, a camera's view or a render
 * texture. They lead step by step to the one that takes encoded bytes, where the share ends.
 */
#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Services.h"

class Camera;
class RenderTexture;
class Texture;
struct LocalNotificationModel;

/// The device's own services. None is connected: the answers are fixed or made up, and nothing is sent.
class NativeFeaturesManager {
public:
    using Text = std::string_view;

    static NativeFeaturesManager& Instance() { return Services::Get<NativeFeaturesManager>(); }

    std::string GetDeviceLanguageCode() const;
    /// A new one at every call.
    std::string GetDeviceUID();
    std::string GetNotificationToken() const { return "no-push-token"; }
    void ScheduleLocalNotif(int /*notifId*/, const LocalNotificationModel&) {}
    void RegisterForNotifications() {}

    void SocialShare(Text titleOfShareMenu, Text textToShare, Text gameId);
    void SocialShare(Text titleOfShareMenu, Text textToShare, const Texture* imageToShare, Text gameId);
    void SocialShare(Text titleOfShareMenu, const Texture* texture, Text gameId);
    void SocialShare(Text titleOfShareMenu, Camera* cameraToScreenShot, int width, int height, Text gameId);
    void SocialShare(Text titleOfShareMenu, Camera* cameraToScreenShot, Text textToShare, int width, int height,
                     Text gameId);
    void SocialShare(Text titleOfShareMenu, const RenderTexture* rt, int width, int height, Text gameId);
    void SocialShare(Text titleOfShareMenu, const RenderTexture* rt, Text textToShare, int width, int height,
                     Text gameId);
    // The picture comes first here and the title second, unlike in the other overloads, and empty
    // bytes mean that there is no picture. The others end in this one, so a real share would start
    // here.
    void SocialShare(ByteView /*imageToShare*/, Text /*titleOfShareMenu*/, Text /*textToShare*/, Text /*gameId*/) {}

private:
    std::string _randomId;
};
