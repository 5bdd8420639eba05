#pragma once

#include "framework/sound/SoundsManager.h"

/// The music, which plays from the launch on, and the sounds that all screens share. The music's node also carries
/// its AudioHighPassFilter.
SoundsManager& BuildSounds(Node& parent);

/// A child named after the effect "Sound/SoundFX/<name>", which follows the player's switch. It is silent while
/// `parent` is inactive.
AudioSource& AddSoundEffect(Node& parent, const std::string& name);
