/*
 * Checks that the loading state recolours the canvas background and switches both animations on,
 * and that ending it restores the colour it found and switches both off.
 */
#include "scenes/OverlayTest.h"

namespace {

using LoadingOverlayTest = OverlayTest;

TEST_F(LoadingOverlayTest, TakesOverTheBackgroundAndGivesItBack) {
    const Color before = Overlay().CanvasBG->Color;
    Overlay().EnableLoading();
    EXPECT_NE(Overlay().CanvasBG->Color, before);
    EXPECT_TRUE(Overlay().LoadingAnim->IsActive() && Overlay().LoadingBlocAnimation->IsActive());

    Overlay().DisableLoading();
    EXPECT_EQ(Overlay().CanvasBG->Color, before);
    EXPECT_FALSE(Overlay().LoadingAnim->IsActive() || Overlay().LoadingBlocAnimation->IsActive());
}

}  // namespace
