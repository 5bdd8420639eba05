#pragma once

#include <string>

#include "engine/core/Bytes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class BitmapDigitDisplay;
class Camera;
class Text;

/// Stages a posed shot, photographs it and hands the picture to the device's share sheet.
/// It sits on the shot's root, which is inactive between shots.
class SharePhotoScript final : public Component {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    Color Ambiant = kWhite;
    Handle<::Camera> Camera;
    Handle<Node> CharacterRoot;
    Handle<Node> BoulderRoot;
    Handle<BitmapDigitDisplay> Score;
    Handle<Text> Subtitle;

    /// Shares nothing when the selected character has no model.
    void ShareScoreCard(int score, std::string message);
    /// These two stage nothing.
    void ShareCharacter(const std::string& characterId);
    void ShareCharacter(const std::string& caption, const std::string& characterId, std::string message);
    Routine ShareCaptureAsync();

    /// Throws when the file can't be read.
    static Bytes FileToByteArray(const std::string& fileName);

private:
    void StageBoulder(const Node* character);

    Handle<Node> _char;
    /// Made for the first shot, and kept.
    Handle<Node> _boulder;
    Color _ambiantColor{0};
    std::string _message;
};
