#pragma once

/// Builds the one scene of the game: the managers, the run, the sets and every screen.
void BuildGameScene();
