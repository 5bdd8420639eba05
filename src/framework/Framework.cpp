/*
 * Builds the "Framework" node with its two components, then registers the sound templates under
 * their names.
 */
#include "framework/Framework.h"

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "framework/CallbackInvoker.h"
#include "framework/files/FileManager.h"

void InstallFramework() {
    Scene::Root().AddChild("Framework", [](Node& node) {
        node.Add<CallbackInvoker>();
        node.Add<FileManager>();
    });
    Templates::Register("Sound/SoundListener", [](Node&) {});
    Templates::Register("Sound/SoundChannel", [](Node& channel) {
        channel.Add<AudioSource>();
        // The filter is added switched off, so it has no effect on a new channel until something
        // enables it.
        channel.Add<AudioLowPassFilter>().SetEnabled(false);
    });
}
