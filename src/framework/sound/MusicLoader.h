#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/CallbackInvoker.h"

namespace Sound {

/// One request to play a music.
struct MusicLoadingData {
    std::string musicTemplateName;
    bool loop = true;
    float volume = 1;
    float fadeOut = 0;
    float fadeIn = 0;
    bool forceRestart = false;
    std::shared_ptr<const AudioClip> audioClip;
};

/// Loads music that is not among the resources from its packed file.
class MusicLoader final : public Component {
public:
    /// Calls back with the request, its clip filled in, or with nothing when the music can't be loaded.
    void LoadMusic(MusicLoadingData request, CallbackInvoker::EventCallback callback);

private:
    std::string _previousLoadedMusicName;
    std::shared_ptr<const AudioClip> _previousLoadedMusic;
};

}  // namespace Sound
