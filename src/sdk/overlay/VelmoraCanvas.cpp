/*
 * Runs the overlay's dim screen, loading animation and photo flash, which share a few nodes.
 * BlackScreen serves both the dim and the flash, so ShowDim ends a running flash before it sets
 * its own alpha. LoadingAnim serves both EnableBlackScreen and EnableLoading, so either disable
 * call hides it. OnStart stores the background colour that DisableLoading later puts back.
 */
#include "sdk/overlay/VelmoraCanvas.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "sdk/save/VelmoraSaveManager.h"

namespace {

constexpr float kDimFadeSeconds = 0.2f;
constexpr float kFlashSeconds = 1;
const Color kFlashEndColor{1, 1, 0.6f, 0};

}  // namespace

void VelmoraCanvas::OnStart() {
    _originalColor = CanvasBG->Color;
    CrossPromoPopup->SetActive(false);
    RatingPopup->SetActive(false);
}

void VelmoraCanvas::ShowDim(float alpha) {
    // Must come first: EndFlash restores the old colour and hides BlackScreen, which would undo
    // the two lines below.
    EndFlash();
    BlackScreen->Color.a = alpha;
    BlackScreen->Owner().SetActive(true);
}

void VelmoraCanvas::ActiveBlackScreenBG() { ShowDim(kDimAlpha); }

void VelmoraCanvas::EnableBlackScreen(EventCallback callback) {
    _blackScreenCB = std::move(callback);
    // Starts fully clear, so the tween climbs from 0 to 0.75 in 0.2 seconds.
    ShowDim(0);
    Tweens::Fade(*BlackScreen, kDimAlpha, kDimFadeSeconds).SetUnscaled().OnComplete([this] { FinishedBlackScreen(); });
    LoadingAnim->SetActive(true);
}

void VelmoraCanvas::FinishedBlackScreen() { CallOnce(_blackScreenCB, std::any()); }

void VelmoraCanvas::DisableBlackScreen() {
    LoadingAnim->SetActive(false);
    BlackScreen->Color.a = 0;
    BlackScreen->Owner().SetActive(false);
}

void VelmoraCanvas::EnableLoading() {
    CanvasBG->Color = LoadingColor;
    LoadingAnim->SetActive(true);
    LoadingBlocAnimation->SetActive(true);
}

void VelmoraCanvas::DisableLoading() {
    LoadingAnim->SetActive(false);
    LoadingBlocAnimation->SetActive(false);
    CanvasBG->Color = _originalColor;
}

void VelmoraCanvas::MakeCameraCaptureEffect() {
    // A second flash, or a popup, ends the first: otherwise its white would be remembered as the dim colour.
    EndFlash();
    _colorBeforeFlash = std::exchange(BlackScreen->Color, kWhite);
    BlackScreen->Material = AdditiveMaterial;
    BlackScreen->Owner().SetActive(true);
    _flash = Tweens::Tint(*BlackScreen, kFlashEndColor, kFlashSeconds).SetEase(Ease::Linear).OnComplete([this] {
        EndFlash();
    });
}

void VelmoraCanvas::EndFlash() {
    // A remembered colour doubles as the sign that a flash is running, so a call without one
    // changes nothing.
    if (!_colorBeforeFlash) return;
    // Stopped before the colour goes back, or the tween could tint over it.
    _flash.Kill();
    BlackScreen->Material = nullptr;
    BlackScreen->Color = *std::exchange(_colorBeforeFlash, std::nullopt);
    BlackScreen->Owner().SetActive(false);
}

void VelmoraCanvas::OpenConsole() { VelmoraSaveManager::Instance().GameSaveContainer(); }
