/*
 * Reduces the ways of sharing to one call that takes PNG bytes. Cameras and render textures are
 * first captured into a texture, overloads without a text add an empty one, and the texture
 * overload encodes the pixels and passes them on.
 */
#include "engine/render/Texture.h"
#include "framework/utils/VelmoraUtils.h"
#include "sdk/NativeFeaturesManager.h"

void NativeFeaturesManager::SocialShare(Text titleOfShareMenu, Text textToShare, const Texture* imageToShare,
                                        Text gameId) {
    // A null texture is allowed and gives empty bytes, which is how a share of text alone comes
    // through here.
    const Bytes picture = imageToShare ? imageToShare->Pixels().EncodePng() : Bytes();
    SocialShare(picture, titleOfShareMenu, textToShare, gameId);
}

void NativeFeaturesManager::SocialShare(Text titleOfShareMenu, Text textToShare, Text gameId) {
    // The cast gives the null a type, so that the call picks the texture overload.
    SocialShare(titleOfShareMenu, textToShare, static_cast<const Texture*>(nullptr), gameId);
}

void NativeFeaturesManager::SocialShare(Text titleOfShareMenu, const Texture* texture, Text gameId) {
    SocialShare(titleOfShareMenu, "", texture, gameId);
}

void NativeFeaturesManager::SocialShare(Text titleOfShareMenu, Camera* cameraToScreenShot, int width, int height,
                                        Text gameId) {
    SocialShare(titleOfShareMenu, cameraToScreenShot, "", width, height, gameId);
}

void NativeFeaturesManager::SocialShare(Text, Camera* cameraToScreenShot, Text textToShare, int width, int height,
                                        Text gameId) {
    // The smart pointer that holds the capture lasts until the whole statement ends, so the raw
    // pointer stays valid while the nested call encodes it.
    SocialShare("", textToShare, VelmoraUtils::ScreenShotCamera(width, height, cameraToScreenShot).get(), gameId);
}

void NativeFeaturesManager::SocialShare(Text titleOfShareMenu, const RenderTexture* rt, int width, int height,
                                        Text gameId) {
    SocialShare(titleOfShareMenu, rt, "", width, height, gameId);
}

void NativeFeaturesManager::SocialShare(Text, const RenderTexture* rt, Text textToShare, int width, int height,
                                        Text gameId) {
    SocialShare("", textToShare, VelmoraUtils::ScreenShotRenderer(width, height, rt).get(), gameId);
}
