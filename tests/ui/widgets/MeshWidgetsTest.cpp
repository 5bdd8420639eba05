/*
 * Checks the mesh widgets from two sides: the vertices and indices they produce, and the pixels of
 * a rendered screen. Counting pixels of one colour ties the numbers a widget is given to the area
 * it covers. A widget that modifies another graphic is added to that graphic's owner, and
 * switching it off yields the plain mesh to compare with.
 */
#include "engine/ui/Text.h"
#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/meshes/CurvedText.h"
#include "ui/widgets/meshes/Gradient.h"
#include "ui/widgets/meshes/PieGauge.h"
#include "ui/widgets/meshes/ProgressBar.h"
#include "ui/widgets/meshes/ShearImage.h"

namespace {

class MeshWidgetsTest : public ScreenTest<FrameworkTest> {
protected:
    // Asks the graphic directly for its mesh over its local rectangle, so the result reflects the
    // current fields without a frame being run.
    static UiMesh MeshOf(const Graphic& graphic) {
        UiMesh mesh;
        graphic.BuildMesh(mesh, graphic.Transform().LocalRect());
        return mesh;
    }
};

TEST_F(MeshWidgetsTest, ThePieFillsCounterClockwiseAndRedrawsOnlyForItsShape) {
    auto& renderer = Add<CanvasRenderer>();
    auto& pie = renderer.Owner().Add<PieGauge>();
    // A full pie has 16 triangles. A value of 0.3 covers 4.8 of them and needs 5, while an empty
    // pie still keeps one.
    for (const auto& [value, triangles] : {std::pair(0.f, 1u), {1.f, 16u}, {0.3f, 5u}}) {
        pie.Value = value;
        RunFrames();
        EXPECT_EQ(renderer.Mesh.Indices.size(), 3 * triangles) << value;
    }
    const Bitmap picture = Exhibit(Shoot(), "pie-gauge");
    // The loop leaves the value at 0.3, a sweep of 108 degrees, which covers the first point but
    // not the second.
    EXPECT_FALSE(Shows(At(picture, -55, 55), 0x000000));
    EXPECT_TRUE(Shows(At(picture, 55, 55), 0x000000));

    // A new texture alone does not redraw the pie, so the renderer still holds the old one after
    // the frames.
    pie.Texture = nullptr;
    RunFrames();
    EXPECT_TRUE(renderer.Texture);
    pie.SetEnabled(false);
    EXPECT_TRUE(renderer.Mesh.Indices.empty());
    pie.SetEnabled(true);
    // Enabling rebuilds the mesh, and only now does the missing texture take effect, as plain
    // white.
    RunFrames(2);
    EXPECT_TRUE(Shows(At(Shoot(), -55, 55), 0xffffff));
}

TEST_F(MeshWidgetsTest, TheBarGrowsFromItsLeftUnderEvenlySpacedDents) {
    auto& fill = Add<Image>({-100, 0}, {100, 40});
    fill.Color = Rgb(0x00ff00);
    Bitmap dent(64, 40);
    // Only the last 16 of the 64 columns are red. Six dents over 288 units are 48 wide each, which
    // shrinks the red part to 12 and leaves 36 for the fill to show through. Half of the bar is
    // 144 units, or three dents.
    for (int y = 0; y < 40; ++y) std::fill_n(&dent.At(48, y), 16, Color32{255, 0, 0, 255});
    auto& dents = Add<Image>({-150, 0}, {0, 40});
    dents.Sprite = Sprite::Whole(std::make_shared<Texture>(dent, "", FilterMode::Point));
    dents.Tiled = true;
    dents.PixelSize = 1;
    dents.Transform().Pivot.x = 0;

    auto& bar = fill.Owner().Add<ProgressBar>();
    bar.FullWidth = 288;
    bar.DentsTransform = dents.Transform();
    bar.SetValue(0.5f);
    bar.SetNumDents(6);
    const Bitmap picture = Exhibit(Shoot(), "progress-bar");
    EXPECT_EQ(CountPixels(picture, 0xff0000), 6 * 12 * 40);
    EXPECT_EQ(CountPixels(picture, 0x00ff00), 3 * 36 * 40);
    EXPECT_TRUE(Shows(At(picture, -150, 0), 0x00ff00));
}

TEST_F(MeshWidgetsTest, AShearedImageLeansAndRises) {
    auto& image = Add<ShearImage>({}, {200, 100});
    Exhibit(Shoot(), "shear-image");
    const UiMesh mesh = MeshOf(image);
    // The plain corners would be (-100, -50) and (100, 50), so the default shear moves one down by
    // 25 and the other by 25 across and 31.25 up.
    EXPECT_EQ(mesh.Vertices[0].Position, Vec2(-100, -75));
    EXPECT_EQ(mesh.Vertices[2].Position, Vec2(125, 81.25f));

    image.ShearX = image.ShearY = 0;
    EXPECT_EQ(CountPixels(Shoot(), 0xffffff), 200 * 100);
}

TEST_F(MeshWidgetsTest, ACurveSpansTheWidthAndAGradientEachLetter) {
    auto& text = Add<Text>({}, {100, 60});
    text.Value = "Curved";
    text.FontSize = 96;
    auto& curve = text.Owner().Add<CurvedText>();
    curve.curveMultiplier = 8;
    text.Transform().SizeDelta = {400, 100};
    const UiMesh bent = MeshOf(text);
    curve.SetEnabled(false);
    const UiMesh straight = MeshOf(text);
    for (size_t i = 0; i < bent.Vertices.size(); ++i) {
        const Vec2 before = straight.Vertices[i].Position;
        // The lift grows evenly over the width of 400: nothing at x = -200, 40 in the middle and
        // 80 at x = 200.
        EXPECT_NEAR(bent.Vertices[i].Position.y - before.y, 80 * (before.x + 200) / 400, 0.001f);
    }

    curve.SetEnabled(true);
    text.Color = Rgb(0xffff00);
    // The gradient multiplies the text's own colour: yellow times magenta leaves red.
    text.Owner().Add<Gradient>().vertex2 = Rgb(0xff00ff);
    const UiMesh tinted = MeshOf(text);
    ASSERT_EQ(tinted.Vertices.size(), 6u * 6);
    for (size_t i = 0; i < tinted.Vertices.size(); ++i) {
        // Each letter owns six vertices, and i / 6 * 6 is its first, on the left edge. Vertex 15,
        // for example, is compared with vertex 12.
        const bool isLeft = tinted.Vertices[i].Position.x == tinted.Vertices[i / 6 * 6].Position.x;
        EXPECT_TRUE(Shows(tinted.Vertices[i].Color, isLeft ? 0xffff00 : 0xff0000));
    }
    Exhibit(Shoot(), "curved-gradient-text");
}

}  // namespace
