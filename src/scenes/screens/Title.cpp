/*
 * Puts up a bobbing logo with a plated subtitle below, whose text starts empty for the caller to
 * fill.
 */
#include "scenes/screens/Title.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "ui/widgets/TextPlate.h"

using namespace Kit;

Text& AddTitle(Node& screen) {
    Bob(Icon(screen, "logo", At::Top(0, 132, 792, 384)).Owner(), {0, -12}, 2.4f);
    // The plate keeps the words readable over any scenery.
    const Place place = At::Top(0, 510, 941, 132);
    // Plate and words are siblings in one place, linked through Words.
    auto& plate = Picture(screen, "SubtitlePlate", "panel_dark", place).Owner().Add<TextPlate>();
    plate.Words = Label(screen, "Subtitle", "", place, kLight.Sized(60).In(Palette::kCream));
    plate.Padding = {36, 12};
    return *plate.Words;
}
