#pragma once

/// Answers the framework's hooks and puts the SDK's managers into the scene. It follows `InstallFramework`.
/// The overlay is a screen, and is built with the others.
void InstallSdk();
