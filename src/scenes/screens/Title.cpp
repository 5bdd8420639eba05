#include "scenes/screens/Title.h"

#include "scenes/kit/Kit.h"

using namespace Kit;

Text& AddTitle(Node& screen) {
    Icon(screen, "logo", At::Top(0, 162, 792, 384));
    const TextStyle style = kLight.Sized(60).In(Palette::kCream).Aligned(TextAnchor::UpperCenter);
    return Label(screen, "Subtitle", "", At::Top(0, 552, 941, 132), style);
}
