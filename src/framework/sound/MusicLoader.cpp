/*
 * Fetches a music bundle, takes the clip out of it and remembers the last one, so that repeating
 * the same music needs no second fetch.
 */
#include "framework/sound/MusicLoader.h"

#include "engine/text/Unicode.h"
#include "framework/files/AssetBundle.h"
#include "framework/files/FileManager.h"
#include "framework/utils/VelmoraUtils.h"

namespace Sound {

void MusicLoader::LoadMusic(MusicLoadingData request, CallbackInvoker::EventCallback callback) {
    const std::string name = request.musicTemplateName;
    // A failed load leaves the name with a null clip, so the clip is tested too and the load is
    // tried again.
    if (_previousLoadedMusic && name == _previousLoadedMusicName) {
        request.audioClip = _previousLoadedMusic;
        return callback(request);
    }
    const std::string file = VelmoraUtils::AssetBundlePath("Content/Music/" + Unicode::ToLower(name) + ".bundle");
    const std::optional<std::string> url = FileManager::GetFileUrl(file);
    if (!url) return callback({});

    FileManager::Instance().Fetch(*url, [=, self = Handle(this)](const FileManager::Fetched& bytes) mutable {
        // The handle is empty once the loader is gone; the result is then dropped without a
        // callback.
        if (!self) return;
        // A failure in here leaves the clip null, which is reported below as an empty result.
        Debug::Guard([&] { request.audioClip = AssetBundle(bytes()).LoadAsset<AudioClip>(name); });
        self->_previousLoadedMusicName = name;
        self->_previousLoadedMusic = request.audioClip;
        CallbackInvoker::Instance().InvokeCallback(callback, request.audioClip ? std::any(request) : std::any());
    });
}

}  // namespace Sound
