/*
 * Shows the Google Play face of the button and opens the leaderboard whose platform id belongs to
 * "Main".
 */
#include "ui/screens/SocialButtonScript.h"

#include "game/GameManager.h"
#include "sdk/VelmoraPlatform.h"

void SocialButtonScript::OnCreate() {
    GooglePlayImg->SetActive(true);
    GameCenterImg->SetActive(false);
}

void SocialButtonScript::GoToLeaderBoards() const {
    VelmoraPlatform::Instance().ShowStoreLeaderBoard(GameManager::Instance().GetLeaderboardPlatformId("Main"));
}
