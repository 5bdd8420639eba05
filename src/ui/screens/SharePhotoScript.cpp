/*
 * Stages the selected character with a boulder and the score, photographs the scene and passes the
 * picture to the share sheet. ShareScoreCard() does the staging, and all ways to share end in
 * ShareCaptureAsync(), which takes its text from _message. That member must therefore be set
 * before the routine starts. The ambient light changed for the shot is put right again after the
 * capture.
 */
#include "ui/screens/SharePhotoScript.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/utils/VelmoraUtils.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"
#include "sdk/NativeFeaturesManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/widgets/BitmapDigitDisplay.h"

namespace {

Node& StageCopy(const Node& model, Node& root) {
    Node& copy = root.AddCopy(model);
    copy.SetLocalPose(Vec3(0));
    VelmoraUtils::SetLayerOfGo("Share", copy, true);
    return copy;
}

}  // namespace

void SharePhotoScript::ShareScoreCard(int score, std::string message) {
    const Node* character = CharacterScript::FindTemplate(GameManager::Progress().SelectedCharacter);
    // The character may differ from the last shot's, so its copy is replaced each time, while the
    // boulder is kept.
    if (_char) _char->Destroy();
    if (!_boulder) StageBoulder(character);
    VelmoraPlatform::Instance().ReportAchievementSignal("shareScore", 1);
    if (!character) return;

    // Only now, since it takes a finished capture to bring the run's light back.
    Stage::Instance().AmbientLight = Ambiant;
    _char = StageCopy(*character, *CharacterRoot);
    _char->Require<CharacterScript>().SetBoost(1);
    _message = std::move(message);
    Score->SetValue(score);
    // Must be read before SetFakeTitle(). A subtitle still without text marks the first shot,
    // which borrows the home menu's title.
    const bool isFirstShot = Subtitle->Value.empty();
    HomeMenuController::SetFakeTitle(*Subtitle,
                                     isFirstShot ? GameManager::Instance().HomeMenu->FakeTitleText->Value : "");

    Owner().SetActive(true);
    _char->Require<Animator>().Play("PimloScreenShot");
    Routines::Start(*this, ShareCaptureAsync());
}

void SharePhotoScript::StageBoulder(const Node* character) {
    // The character's own boulder comes before the default one. A null character is accepted and
    // gets the default. If neither model exists, _boulder stays null and the next share tries
    // again.
    const Node* own = character ? character->Require<CharacterScript>().AlternateBoulderTemplate.Get() : nullptr;
    if (const Node* model = own ? own : Templates::Find("Boulder_Default")) _boulder = StageCopy(*model, *BoulderRoot);
}

void SharePhotoScript::ShareCharacter(const std::string& characterId) {
    ShareCharacter("", characterId, Format(Localize("share_cat_msg"), Localize(characterId)));
}

void SharePhotoScript::ShareCharacter(const std::string& /*caption*/, const std::string& /*characterId*/,
                                      std::string message) {
    _message = std::move(message);
    Routines::Start(*this, ShareCaptureAsync());
}

Routine SharePhotoScript::ShareCaptureAsync() {
    // Waits until the frame is complete, so that the staged scene is in place when the camera is
    // captured.
    co_await Wait::EndOfFrame();
    const TexturePtr picture = VelmoraUtils::ScreenShotCamera(kWidth, kHeight, Camera);
    co_await Wait::NextFrame();

    // Clears the stage before the light is refreshed and the share sheet opens. Doing this before
    // the capture would remove the scene from the picture.
    Owner().SetActive(false);
    GameManager::Instance().MenuController->Gameplay->RefreeshBGLight();
    VelmoraCanvas::Instance().MakeCameraCaptureEffect();
    // The routine owns the picture through its shared handle, so the raw pointer stays valid
    // during this call.
    NativeFeaturesManager::Instance().SocialShare(Localize("Share_via"), _message, picture.get(),
                                                  VelmoraSettings::Instance().GameId);
}

Bytes SharePhotoScript::FileToByteArray(const std::string& fileName) {
    std::optional<Bytes> bytes = ReadFile(fileName);
    if (!bytes) throw std::runtime_error("Cannot read " + fileName);
    // The move hands over the buffer; returning the dereferenced optional alone would copy it.
    return std::move(*bytes);
}
