/*
 * Creates one audio source per sound, each on a child node of its own, and fills the sounds
 * manager with them. A shared helper loads the clip and picks the mixer group, which keeps music
 * and effects on separate volumes.
 */
#include "scenes/SoundScene.h"

#include "engine/audio/AudioFilters.h"
#include "engine/core/Resources.h"
#include "engine/scene/Node.h"

namespace {

AudioSource& AddSource(Node& parent, const std::string& folder, const std::string& name, const char* mixerGroup) {
    auto& source = parent.AddChild(name).Add<AudioSource>();
    // The name is both the node's name and the last part of the resource path: "popup" loads
    // "Sound/SoundFX/popup".
    source.Clip = Resources::Load<AudioClip>(folder + name);
    source.Output = SoundsManager::Mixer().Group(mixerGroup);
    return source;
}

AudioSource& AddMusic(Node& parent) {
    AudioSource& music = AddSource(parent, "Sound/Music/", "Theme", SoundsManager::kMusicVolume);
    music.Loop = true;
    music.PlayOnEnable = true;
    // BuildGameScene fetches this filter with Require, so it must be on the same node as the
    // source.
    music.Owner().Add<AudioHighPassFilter>();
    return music;
}

}  // namespace

AudioSource& AddSoundEffect(Node& parent, const std::string& name) {
    return AddSource(parent, "Sound/SoundFX/", name, SoundsManager::kSFXVolume);
}

SoundsManager& BuildSounds(Node& parent) {
    Node& node = parent.AddChild("Sounds");
    auto& sounds = node.Add<SoundsManager>();
    sounds.Music = AddMusic(node);
    sounds.ClicSound = AddSoundEffect(node, "button_click");
    sounds.ValidSound = AddSoundEffect(node, "purchase");
    sounds.GoodWordSound = AddSoundEffect(node, "reward");
    sounds.EndGameSound = AddSoundEffect(node, "highscore");
    sounds.PurrSound = AddSoundEffect(node, "coin_count");
    return sounds;
}
