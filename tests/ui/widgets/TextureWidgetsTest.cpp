/*
 * Checks how pictures get from files into textures: through the content loader with its fade,
 * through the image cache with its memory limit, through the optimized textures, and by decoding
 * raw bytes. Loading spans several frames, so the content tests run frames until the shared
 * managers report the state they wait for. Plain green pictures make the results countable as
 * pixels.
 */
#include "framework/textures/LoadingManager.h"
#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/textures/ContentImage.h"
#include "ui/widgets/textures/OptimizedTextureLoader.h"
#include "ui/widgets/textures/RawTexture2D.h"

namespace {

class TextureWidgetsTest : public ScreenTest<FrameworkTest> {
protected:
    static Bytes Png(int width, int height, Color32 colour = {0, 255, 0, 255}) {
        return Bitmap(width, height, colour).EncodePng();
    }

    ContentImage& AddContentImage() { return Add<Image>().Owner().Add<ContentImage>(); }
    bool Loads() {
        return RunUntil([] { return LoadingManager::Instance().EverythingLoaded(); });
    }
};

TEST_F(TextureWidgetsTest, AContentImageLoadsSizesItselfAndFadesIn) {
    Data.Write("Content/banner.png", Png(120, 40));
    ContentImage& content = AddContentImage();
    content.ImagePath = "banner.png";
    content.ActivateOnLoaded = content.ProcessAFadeOnLoad = content.AutoSizeOnLoad = true;
    // The image starts switched off, so it can appear in the picture only if ActivateOnLoaded
    // turns it on.
    content.image().SetEnabled(false);
    int fades = 0;
    content.OnImageFinishedFading.Subscribe([&] { ++fades; });

    // The path is set as a field, so frames must run for the load to begin before waiting for its
    // end.
    RunFrames();
    ASSERT_TRUE(Loads());
    // Half of the fade has passed, so the green of 255 shows at about 128 over black. The count of
    // 120 * 40 pixels proves the size was taken from the file.
    RunFor(0.75);
    EXPECT_EQ(CountPixels(Exhibit(Shoot(), "content-image"), 0x008000, 8), 120 * 40);
    EXPECT_FALSE(content.ImageLoadedAndFaded);
    RunFor(0.8);
    EXPECT_TRUE(content.ImageLoadedAndFaded && fades == 1);
}

TEST_F(TextureWidgetsTest, EveryTextureGoesBackToTheCache) {
    // Three of these fill the cache, which then drops whatever nobody holds.
    const Bytes large = Png(2048, 1025);
    for (const char* name : {"a", "b", "c"}) Data.Write(std::string("Content/") + name + ".png", large);
    // The height of 1025 is just over 1024 and is counted as 2048, at four bytes a pixel.
    constexpr int64_t kEach = 2048 * 2048 * 4;

    ContentImage& gone = AddContentImage();
    gone.LoadImage("a.png");
    // The owner goes away while its picture is still loading. The texture reaches the cache all
    // the same, but nobody may be left holding it.
    gone.Owner().Destroy();
    ASSERT_TRUE(RunUntil([] { return ImageManager::Instance().TotalMemorySize() > 0; }));

    ContentImage& content = AddContentImage();
    content.ForceTrashOldIfFailLoad = false;
    // b.png joins a.png to make two. Each later picture would make three, so one of the earlier
    // ones has to be dropped. A hold that was not given back would keep the total above two.
    for (const char* name : {"b.png", "c.png", "a.png"}) {
        content.LoadImage(name);
        ASSERT_TRUE(Loads());
        EXPECT_EQ(ImageManager::Instance().TotalMemorySize(), 2 * kEach) << name;
    }
    EXPECT_FALSE(content.image().Sprite) << "the old sprite stays";
}

TEST_F(TextureWidgetsTest, TheLoaderMovesSpritesOntoCachedTexturesAndRemembersAMiss) {
    const TempFolder folder;
    folder.Write("bg_cave.png", Png(64, 32));
    UseResources(folder);
    auto& image = Add<Image>();
    image.Sprite =
        std::make_shared<Sprite>(Sprite{std::make_shared<Texture>(Bitmap(16, 16), "bg_cave"), {{4, 4}, {8, 16}}});
    Root.Add<OptimizedTextureLoader>();
    // The cached picture is 64 by 32 against the sprite's 16 by 16, so x values grow by 4 and y
    // values by 2: (4, 4) becomes (16, 8) and (8, 16) becomes (32, 32).
    EXPECT_EQ(image.Sprite->Area, (Rect{{16, 8}, {32, 32}}));
    EXPECT_EQ(image.Sprite->Texture, OptimizedTextureLoader::GetCachedTexture("bg_cave", 1, 1));
    EXPECT_EQ(CountPixels(Exhibit(Shoot(), "optimized-texture"), 0x00ff00), 100 * 100);

    EXPECT_FALSE(OptimizedTextureLoader::GetCachedTexture("late", 1, 1));
    // The file exists now, but the miss above was remembered and the disk is not asked again.
    folder.Write("late.png", Png(1, 1));
    EXPECT_FALSE(OptimizedTextureLoader::GetCachedTexture("late", 1, 1));
}

TEST_F(TextureWidgetsTest, ARawTextureDecodesAgainOnlyAfterAChange) {
    RawTexture2D raw;
    // Decoding without data does not throw. Asking for the size afterwards does.
    raw.DecodeData();
    EXPECT_THROW(raw.Width(), std::logic_error);

    raw.RawImageData = std::make_shared<Bytes>(Png(5, 7));
    raw.DecodeData();
    EXPECT_EQ(std::pair(raw.Width(), raw.Height()), std::pair(5, 7));
    const TexturePtr first = raw.Decoded();
    raw.DecodeData();
    EXPECT_EQ(raw.Decoded(), first);
    // Changing a field is enough to make the next decode build a new texture, though the bytes are
    // the same.
    raw.ImageDataWidth = 8;
    raw.DecodeData();
    EXPECT_NE(raw.Decoded(), first);
}

}  // namespace
