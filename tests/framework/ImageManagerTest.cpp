/*
 * Checks the image cache and the loading counter built around it. ImageManager fetches images by
 * URL, by file name or by a packaged "@" name, counts the uses of each and evicts unused ones when
 * the memory budget is exceeded. A test requests images through Get or GetTexture, gives uses back
 * with ReleaseTexture and reads the counts from the log lines of DumpContent. Such a line starts
 * with the use count and the place in the order of use, least recent first.
 */
#include <zlib.h>

#include "engine/render/Texture.h"
#include "framework/textures/ImageManager.h"
#include "framework/textures/LoadingManager.h"
#include "support/FrameworkTest.h"
#include "support/TestServer.h"

namespace {

/// Counts as 16 MiB, so two fit the budget and three don't.
Bytes LargeImage() { return Bitmap(1025, 1025).EncodePng(); }

Bytes ImageThatClaimsAnAbsurdSize() {
    constexpr size_t kHeader = 12, kSize = 16, kChecksum = 29;
    Bytes png = Bitmap(1, 1).EncodePng();
    // Width and height are big-endian 32-bit numbers at offsets 16 and 20. Setting their second
    // byte to 8 turns 1 into 8 * 65536 + 1 = 524289.
    png[kSize + 1] = png[kSize + 5] = 8;
    // The checksum covers the chunk's type and data, bytes 12 to 28. It has to match the new size,
    // or the decoder would reject the image for the checksum and never come to judge the size.
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(&png[kHeader]), kChecksum - kHeader);
    for (size_t i = 0; i < 4; ++i) png[kChecksum + i] = static_cast<char>(sum >> (24 - 8 * i));
    return png;
}

class ImageManagerTest : public FrameworkTest {
protected:
    TexturePtr Get(const std::string& name) {
        TexturePtr result;
        // Each call adds a use that the manager keeps counting after the returned pointer is gone;
        // ReleaseTexture takes it back.
        Images.GetTexture(name, [&](const std::string&, TexturePtr texture) { result = std::move(texture); });
        EXPECT_TRUE(RunUntil([&] { return result != nullptr; }));
        return result;
    }

    ImageManager& Images = ImageManager::Instance();
};

TEST_F(ImageManagerTest, RequestsOfOneImageShareOneDownloadAndItsCount) {
    const TestServer server({.Body = Bitmap(100, 300).EncodePng()});
    const std::string url = server.Url("/Pic.png");
    std::string order;
    for (const char mark : {'a', 'b', 'c'}) Images.GetTexture(url, [&, mark](auto&&...) { order += mark; });
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }));
    // The image is cached by now, so the callback runs inside the call; no frame passes before
    // Order is compared.
    Images.GetTexture(url, [&](auto&&...) { order += 'd'; });
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(server.Requests().size(), 1u);

    Images.DumpContent();
    // 100 x 300 counts as 128 x 512, and at 4 bytes a pixel that is 256 KB. Mipmaps add a third:
    // 262144 * 4 / 3 = 349525.
    EXPECT_EQ(TakeLogged("4-0 # pic.png (256.00) Kb"), 1);
    EXPECT_EQ(TakeLogged("Total used :: 256.00"), 1);
    EXPECT_EQ(ImageManager::EstimateSize(100, 300, true), 349'525);
}

TEST_F(ImageManagerTest, EvictionSkipsImagesInUseAndStopsAtTheBudget) {
    const Bytes large = LargeImage();
    for (const char* name : {"held", "old", "new"}) Data.Write(std::string("Content/") + name, large);
    Data.Write("Content/small", Bitmap(1, 1).EncodePng());
    const auto visit = [&](const char* name) {
        const TexturePtr texture = Get(name);
        Images.ReleaseTexture(texture);
        // One release more than Get took; the surplus must not upset the count.
        Images.ReleaseTexture(texture);
        return std::weak_ptr(texture);
    };
    const std::weak_ptr held = Get("held");
    const std::weak_ptr small = visit("small");
    const std::weak_ptr old = visit("old");
    visit("small");
    // The third large image exceeds the budget. "held" is the oldest but still in use, so it is
    // passed over; "old" is next and freeing it is enough, which spares "small".
    Get("new");
    EXPECT_FALSE(held.expired());
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(small.expired()) << "its second use made it the most recent";

    Images.Reset();
    // A reset drops images in use as well.
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(Images.TotalMemorySize(), 0);
}

TEST_F(ImageManagerTest, WhateverFailsLooksLikeTheErrorTextureAndKeepsItsOwnCount) {
    // The body is a valid image, so the status alone has to make this a failure.
    const TestServer missing({.Body = Bitmap(2, 2).EncodePng(), .Status = 404});
    Data.Write("Content/text", "no picture");
    Data.Write("Content/huge", ImageThatClaimsAnAbsurdSize());

    const Bitmap expected = Texture::Load("errorTex")->Pixels();
    for (const std::string& name : {missing.Url(),
                                    TestServer::RefusingUrl(),
                                    {"none"},
                                    {"@none"},
                                    {"text"},
                                    {"huge"},
                                    {"../../etc/x"},
                                    std::string("@../errorTex.png")}) {
        EXPECT_TRUE(Get(name)->Pixels() == expected) << name;
    }
    EXPECT_EQ(TakeLogged("leads out of the data folders"), 2);

    const TexturePtr text = Get("text");
    Images.ReleaseTexture(text);
    Images.ReleaseTexture(text);
    Images.DumpContent();
    // "text" was requested twice and released twice, which leaves 0, while "huge" keeps its one
    // use although both show the error picture. The repeated request also moved "text" to the last
    // of the 8 places, number 7, and "huge" up to number 4.
    EXPECT_EQ(TakeLogged("0-7 # text"), 1);
    EXPECT_EQ(TakeLogged("1-4 # huge"), 1);
}

TEST_F(ImageManagerTest, PackagedImagesLoadByTheirAtName) {
    const TempFolder package;
    package.Write("StreamingAssets/a.png", Bitmap(3, 5).EncodePng());
    UseResources(package);
    EXPECT_EQ(Get("@a.png")->Size(), Vec2(3, 5));
}

TEST_F(ImageManagerTest, LoadingCompletesWhenNoObjectAndNoBlockIsLeft) {
    LoadingManager& loading = LoadingManager::Instance();
    Data.Write("Content/a", Bitmap(1, 1).EncodePng());
    int completions = 0;
    loading.BeginLoadingBlock();
    Images.PreCache("a");
    loading.WaitEverythingLoaded(Scene::Root(), [&] { ++completions; });
    EXPECT_EQ(loading.NumberObjectLoading(), 1);
    RunFrames();
    // The image has arrived, but the open block still holds back the completion.
    EXPECT_EQ(std::pair(loading.NumberObjectLoading(), completions), std::pair(0, 0));
    loading.EndLoadingBlock();
    EXPECT_EQ(completions, 1);

    loading.EndLoadingBlock();
    EXPECT_EQ(TakeLogged("Invalid Loading block depth"), 1);
    // The callback stays registered after its first run, so the unmatched end is logged and runs
    // it again.
    EXPECT_EQ(completions, 2);
    Images.DumpContent();
    // PreCache loads the image without taking a use.
    EXPECT_EQ(TakeLogged("0-0 # a"), 1);
}

}  // namespace
