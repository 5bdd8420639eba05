#pragma once

#include "engine/scene/Node.h"

/// The leaderboard button, with a face for each of the two games services.
class SocialButtonScript final : public Component {
public:
    Handle<Node> GameCenterImg;
    Handle<Node> GooglePlayImg;

    void GoToLeaderBoards() const;

private:
    void OnCreate() override;
};
