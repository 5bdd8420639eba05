#include "scenes/screens/Title.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"

using namespace Kit;

Text& AddTitle(Node& screen) {
    Bob(Icon(screen, "logo", At::Top(0, 132, 792, 384)).Owner(), {0, -12}, 2.4f);
    // The plate keeps the words readable over any scenery.
    Image& plate = Picture(screen, "SubtitlePlate", "panel_dark", At::Top(0, 528, 996, 132));
    plate.Color.a = 0.88f;
    return Label(screen, "Subtitle", "", At::Top(0, 534, 941, 120), kLight.Sized(48).In(Palette::kCream));
}
