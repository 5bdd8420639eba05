/*
 * Covers the score card picture and the hidden button that starts it. ShareScoreCard sets the
 * stage up, a frame later the test renders its own copy through the same camera, and one more
 * frame ends the shot. The ambient light is shared with the rest of the game, so it is noted
 * before the first shot and compared after the stage is cleared.
 */
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utils/VelmoraUtils.h"
#include "journeys/CharacterJourney.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "support/Pictures.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/SharePhotoScript.h"

namespace {

using ShareJourney = CharacterJourney;

TEST_F(ShareJourney, TheShotShowsCharacterBoulderScoreAndSubtitleAndThenClearsTheStage) {
    LaunchAsRegular();
    SharePhotoScript& photo = *Selector().SharePhotoScript;
    const auto shoot = [&] {
        return VelmoraUtils::ScreenShotCamera(SharePhotoScript::kWidth, SharePhotoScript::kHeight, photo.Camera)
            ->Pixels();
    };
    const Color runLight = Stage::Instance().AmbientLight;

    photo.ShareScoreCard(128, "Beat that!");
    Game().RunFrame();
    const Bitmap picture = Exhibit(shoot(), "share");
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(1920, 1080));
    EXPECT_EQ(photo.Subtitle->Value, GameManager::Instance().HomeMenu->FakeTitleText->Value);
    EXPECT_TRUE(photo.Subtitle->Fits());
    // Hides one part at a time and renders again: a picture equal to the full one means that the
    // part was never visible in it. Each part is switched back on, so that the next comparison
    // differs by a single part.
    for (Node* part : {&*photo.CharacterRoot, &*photo.BoulderRoot, photo.Owner().FindDescendant("Score"),
                       &photo.Subtitle->Owner()}) {
        part->SetActive(false);
        EXPECT_FALSE(shoot() == picture) << part->Name << " is not in the picture";
        part->SetActive(true);
    }

    Game().RunFrame();
    EXPECT_FALSE(photo.Owner().IsActive());
    EXPECT_EQ(Stage::Instance().AmbientLight, runLight);

    GameManager::Progress().SelectedCharacter = "Miso";
    photo.ShareScoreCard(7, "");
    Game().RunFrame();
    EXPECT_EQ(photo.CharacterRoot->Children().at(0)->Name, "Miso");
    EXPECT_EQ(photo.BoulderRoot->Children().at(0)->Name, "Boulder_Default") << "the first shot's boulder stays";
    Game().Wait(1.5);

    // A character without a model ends the shot within the call itself, so no frame is run before
    // the checks.
    GameManager::Progress().SelectedCharacter = "NoModel";
    photo.ShareScoreCard(7, "");
    EXPECT_FALSE(photo.Owner().IsActive());
    EXPECT_EQ(Stage::Instance().AmbientLight, runLight);
}

TEST_F(ShareJourney, TheSelectorsHiddenButtonEndsInTheFlash) {
    LaunchAsRegular();
    OpenSelector();
    EXPECT_FALSE(State().FindButton("Share"));
    // The button is not on screen to be clicked, so its event is raised directly.
    Selector().ShareButton->OnClick.Raise();
    Game().Wait(0.1);
    EXPECT_TRUE(VelmoraCanvas::Instance().BlackScreen->Owner().IsActive());

    // The explicit length keeps the byte after the NUL, which a plain C string would lose.
    EXPECT_EQ(SharePhotoScript::FileToByteArray(Data.Write("shot", Bytes("a\0b", 3))), Bytes("a\0b", 3));
    EXPECT_THROW(SharePhotoScript::FileToByteArray(Data.Path() + "/none"), std::runtime_error);
}

}  // namespace
