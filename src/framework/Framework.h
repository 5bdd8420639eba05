#pragma once

/// Puts into the scene what the framework needs there: the dispatcher, the file manager and the sound templates.
/// It comes before everything else, since other components use these while they are created.
void InstallFramework();
