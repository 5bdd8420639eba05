/*
 * Builds the credits popup, a scrolling list with the logo, the version, the libraries and fonts
 * with their licences, and a closing line of thanks. FillList creates the content in reading
 * order, and takes each place from a CreditsList, whose running height serves as the cursor. The
 * order of the calls is therefore the layout, and the final height sizes the scrolled content.
 */
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/CreditsScreenScript.h"
#include "ui/screens/VersionIndicator.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/widgets/effects/BlingScript.h"
#include "ui/widgets/meshes/CurvedText.h"

using namespace Kit;

namespace {

struct Credit {
    const char* Name;
    const char* Licence;
};

// clang-format off
constexpr Credit kLibraries[] = {
    {"SDL",           "zlib"},
    {"GLM",           "MIT"},
    {"tinygltf",      "MIT"},
    {"libpng",        "PNG Reference Library"},
    {"libjpeg-turbo", "IJG, BSD-3-Clause, zlib"},
    {"FreeType",      "FreeType (FTL)"},
    {"OpenAL Soft",   "LGPL 2.0+"},
    {"libsndfile",    "LGPL 2.1+"},
    {"nlohmann/json", "MIT"},
    {"libcurl",       "curl"},
    {"OpenSSL",       "Apache 2.0"},
    {"ICU",           "Unicode"},
    {"zlib",          "zlib"},
    {"bzip2",         "bzip2"},
    {"fmt",           "MIT"},
    {"CLI11",         "BSD-3-Clause"},
    {"WebKitGTK",     "LGPL 2.1, BSD-2-Clause"},
};
// clang-format on

/// Adds lines to the list, from its top down.
class CreditsList {
public:
    explicit CreditsList(Node& content) : _content(content) {}

    // Reserves a band below everything placed so far and moves the cursor past it. The first call,
    // for 156, covers 0 to 156, and the next, for 384, starts at 156. Dropping the result leaves
    // an empty gap.
    Place Next(float height) {
        _height += height;
        return At::TopBand(_height - height, height, 24);
    }
    float Height() const { return _height; }

    void Heading(const char* key) {
        Next(60);
        Caption(_content, "Heading", key, Next(96), kBody.In(Palette::kTeal));
    }

    /// Returns the licence's text.
    Text& Entry(const Credit& credit) {
        Node& row = Group(_content, "Entry", Next(72));
        Label(row, "Name", credit.Name, At::Left(0, 0, 330, 72), kSmall.Left());
        return Label(row, "Licence", credit.Licence, At::Fill(342, 0, 0, 0),
                     kSmall.In(Palette::kWood).Aligned(TextAnchor::MiddleRight));
    }

private:
    Node& _content;
    float _height = 0;
};

void FillList(ScrollView& view) {
    Node& content = view.Content->Owner();
    CreditsList list(content);
    list.Next(156);
    Node& logo = Icon(content, "logo", list.Next(384)).Owner();
    // The sparkles are children of the logo, so these spots count from its centre and move with
    // it.
    for (const Vec2 spot : {Vec2(-330, 132), Vec2(-30, 150), Vec2(342, 96), Vec2(150, -96)}) {
        Icon(logo, "sparkle", At::Centre(spot.x, spot.y, 0, 0)).Owner().Add<BlingScript>();
    }
    Label(content, "Version", "", list.Next(72), kSmall).Owner().Add<VersionIndicator>();
    Caption(content, "About", "credits_about", list.Next(168), kBody.Sized(60));

    list.Heading("credits_libraries");
    for (const Credit& library : kLibraries) list.Entry(library);
    list.Heading("credits_fonts");
    // The licence is left empty here because the localizer on the returned text names a key for it
    // instead.
    list.Entry({"Pimlo Pixel", ""}).Owner().Add<TextLocalizer>().LocKey = "credits_own_work";
    list.Entry({"DejaVu Sans", "Bitstream Vera"});

    list.Next(96);
    Text& thanks = Caption(content, "Thanks", "credits_thanks", list.Next(120), kLight.In(Palette::kGold));
    // The curve's keys are in the text's own units, from 0 to its full width, so the width is read
    // after the caption has its place. The line rises from -48 at the left end to 12 in the middle
    // and drops back.
    const float middle = thanks.Transform().Size().x / 2;
    thanks.Owner().Add<CurvedText>().curveForText = {
        {0, -48}, {middle, 12, Ease::OutQuad}, {2 * middle, -48, Ease::InQuad}};
    list.Next(96);
    // Must come after the last Next, since a band added later would not count towards the scrolled
    // height.
    view.Content->SizeDelta.y = list.Height();
}

}  // namespace

void BuildCreditsScreen(Node& screen, GameManager& /*game*/) {
    auto& credits = screen.Add<CreditsScreenScript>();
    Dim(screen);
    Node& frame = Popup(screen, {1002, 1560}, "options_label_creds").Frame;
    ScrollView& view = Scroll(frame, "List", At::Fill(54, 60, 54, 114), 0);
    view.AutoScrollSpeed = 60;
    FillList(view);
    CloseButton(frame, [&credits] { credits.GoBack(); });
}
