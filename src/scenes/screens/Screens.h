#pragma once

class GameManager;
class Node;

// Each fills an inactive node that covers the canvas, and hands its components to `game` and its menu controller.
void BuildLoadingScreen(Node& screen, GameManager& game);
void BuildHomeScreen(Node& screen, GameManager& game);
void BuildGameScreen(Node& screen, GameManager& game);
void BuildScoreCardScreen(Node& screen, GameManager& game);
void BuildOptionsScreen(Node& screen, GameManager& game);
void BuildSelectorScreen(Node& screen, GameManager& game);
void BuildGachaScreen(Node& screen, GameManager& game);
void BuildCreditsScreen(Node& screen, GameManager& game);

// Shown over whichever screen is up.
void BuildCoinShop(Node& overlay, GameManager& game);
void BuildGiftPopup(Node& overlay, GameManager& game);
void BuildRewardPopup(Node& overlay, GameManager& game);
