/*
 * Walks through the helpers in VelmoraUtils: hashes and envelopes, encryption, formats, files,
 * node lookup, animations, layout and screenshots. The tests are independent of each other and
 * check exact results for small inputs. Where a helper depends on settings, device hooks or a
 * loaded language, the test sets these first.
 */
#include <gmock/gmock.h>

#include "engine/compression/Compression.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/text/Regex.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/SdkHooks.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/AccountData.h"
#include "framework/utils/VectorConverters.h"
#include "framework/utils/VelmoraUtils.h"
#include "support/FrameworkTest.h"

namespace {

namespace Utils = VelmoraUtils;
using VelmoraUtilsTest = FrameworkTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(VelmoraUtilsTest, HashesUseTheSettings) {
    Settings::Set("SecretHashCode", "c");
    Settings::Set("deviceUidSalt", "a");
    SdkHooks::Instance().DeviceId = [] { return "bc"; };
    // The parts are joined and the secret goes last: "a", "" and "b" with "c" make "abc". For the
    // device uid the salt goes first, so "a" and "bc" give the same text.
    EXPECT_EQ(Utils::HashSpecific({"a", "", "b"}), Crypto::Sha256Hex("abc"));
    EXPECT_EQ(Utils::GetDeviceUID(), Crypto::Md5Hex("abc"));
}

TEST_F(VelmoraUtilsTest, TheServerEnvelopeIsCheckedWhenItHasAHash) {
    // The hash comes first, then the data, and further parts are ignored. A wrong hash yields no
    // value, whereas data without a hash is read but logged.
    EXPECT_EQ(Utils::FromServerJson<int>(Utils::HashData("7") + "@hk0vz@7@hk0vz@ignored"), 7);
    EXPECT_FALSE(Utils::FromServerJson<int>(Utils::HashData("7") + "@hk0vz@8"));
    EXPECT_EQ(TakeLogged("Unvalid hash"), 1);
    EXPECT_EQ(Utils::FromServerJson<int>("9"), 9);
    EXPECT_EQ(TakeLogged("Unvalid server data format"), 1);
}

TEST_F(VelmoraUtilsTest, CipherAndCompressionRoundTrip) {
    const std::string cipher = Utils::EncryptRijndael("héllo", "password");
    EXPECT_EQ(Utils::DecryptRijndael(cipher, "password"), "héllo");
    EXPECT_NE(Utils::EncryptRijndael("héllo", "passwort"), cipher);
    EXPECT_THROW(Utils::DecryptRijndael("not base 64!", "password"), CryptoError);
    EXPECT_THROW(Utils::EncryptRijndael("héllo", "short"), CryptoError);

    const std::string packed = Utils::ToCompressedJson(AccountData{.UserId = 0, .DeviceId = 4}, true, 9);
    // The JSON starts with a byte order mark. User id 0 and the null texts are left out, but -1 is
    // written, as it is not the zero value of its type.
    EXPECT_EQ(Compression::Gunzip(Crypto::FromBase64(packed)), "\xEF\xBB\xBF{\"deviceId\":4,\"playerSaveId\":-1}");
    EXPECT_EQ(Utils::FromCompressedJson<AccountData>(packed, true).DeviceId, 4);

    JsonValue vector;
    Vector4Converter::WriteJson(vector.Writer(), {1, 2, 3, 4});
    EXPECT_EQ(vector.ToString(), R"({"w":4.0,"x":1.0,"y":2.0,"z":3.0})");
}

TEST_F(VelmoraUtilsTest, ColoursTimesAndNumbers) {
    // With eight digits the last two are the opacity, hexadecimal 80 being 128. A text of another
    // length gives white, but a wrong digit within six throws.
    EXPECT_EQ(Utils::ParseColor("FF000080"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(Utils::RGBToHex(Utils::ParseColor("00cde8")), "00CDE8");
    EXPECT_EQ(Utils::ParseColor("F00"), kWhite);
    EXPECT_THROW(Utils::ParseColor("F0000G"), std::runtime_error);

    // 9:59 is moved to the full hour, while 23:30 is kept as it is.
    EXPECT_EQ(Utils::FitIntoDecenthours({2026, 5, 4, 9, 59}), DateTime(2026, 5, 4, 10));
    EXPECT_EQ(Utils::FitIntoDecenthours({2026, 5, 4, 23, 30}), DateTime(2026, 5, 4, 23, 30));
    // A value on a boundary belongs to the lower step, so 20 falls into 10 to 20. Above the
    // maximum only ">60" is given.
    EXPECT_EQ(Utils::ElapsedSince(DateTime::UtcNow().AddSeconds(-20), 10, 60), "10s-20s");
    EXPECT_EQ(Utils::BucketValue(61, 10, 60), ">60");
    EXPECT_EQ(Utils::BucketIntValue(2, 10, 3), 60);
    // Versions compare part by part as numbers, since as text 1.9 would come after 1.10. An empty
    // version does not count as deprecated.
    EXPECT_TRUE(Utils::IsClientVersionDeprecated("1.9.0", "1.10.0") && !Utils::IsClientVersionDeprecated("", "2"));
}

TEST_F(VelmoraUtilsTest, PricesFollowTheirCurrencysFormat) {
    // {0} takes the whole units and {1} the two digits of cents. A price without cents drops them
    // along with the separator, and a currency with no format falls back to a plain "4.00".
    LocalizationManager::Instance().LoadLocalizationFile("EUR;{0},{1} €", true);
    EXPECT_EQ(Utils::GetFormatFromISO(4.05, "EUR"), "4,05 €");
    EXPECT_EQ(Utils::GetFormatFromISO(4, "EUR"), "4 €");
    EXPECT_EQ(Utils::GetFormatFromISO(4, "USD"), "4.00");
    // The trailing space belongs to the symbol, and without it nothing is found.
    EXPECT_EQ(Utils::GetCurrencySymbol("₹ "), "INR");
    EXPECT_FALSE(Utils::GetCurrencySymbol("₹"));
}

TEST_F(VelmoraUtilsTest, TextFilesAreFoundWithOrWithoutTheirExtension) {
    Utils::WriteTextFile(Data / "note.txt", "line");
    // Reading finds the file without its extension, and the line break was added on writing.
    EXPECT_EQ(Utils::ReadTextFile(Data / "note"), "line\n");
    EXPECT_FALSE(Utils::ReadTextFile(Data / "none"));
    std::stringstream source(std::string(5000, 'x')), target;
    Utils::CopyStream(source, target);
    EXPECT_EQ(target.str(), source.str());
}

TEST_F(VelmoraUtilsTest, FindsCopiesAndLayersNodes) {
    Templates::Register("Family", [](Node& node) { node.AddChild("Child").AddChild("Grandchild").Add<Button>(); });
    Node& parent = Scene::Root().AddChild("Parent");
    parent.SetLocalPosition({10, 0, 0});
    Node& family = Utils::InstantiateTemplate("Family", parent, {1, 0, 0});
    EXPECT_TRUE(Near(family.WorldPosition(), {11, 0, 0}));

    // With a node given, the name is a path below it; without one, the whole scene is searched. A
    // failed search throws and names the component, the path and the node.
    Button* button = Utils::FindComponent<Button>(&family, "Child/Grandchild");
    ASSERT_TRUE(button);
    EXPECT_EQ(Utils::FindComponent<Button>("Grandchild"), button);
    EXPECT_THAT([&] { Utils::FindComponent<Button>(&family, "Aunt"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Button"), HasSubstr("Aunt"), HasSubstr("Family"))));

    // False stops at the direct children, so the child gets layer 2 and the grandchild with the
    // button stays on 0. With true the layer reaches further down.
    Utils::SetLayerOfGo("Share", family, false);
    EXPECT_EQ(std::pair(family.Child(0).Layer, button->Owner().Layer), std::pair(2, 0));
    Utils::SetLayerOfGo(1, family, true);
    EXPECT_EQ(button->Owner().Layer, 1);
    Utils::SetInputEventsEnables(family, false);
    EXPECT_FALSE(button->IsEnabled());
}

TEST_F(VelmoraUtilsTest, AnimationsEndWhereTheyBeganAndKillingCanCompleteFirst) {
    Node& node = Scene::Root().AddChild("Node");
    // Returns how long the whole animation takes, 0.65 seconds for 0.5. The scale is checked near
    // its end, and 0.75 seconds in all leave room for it to finish.
    EXPECT_FLOAT_EQ(Utils::BumpAnim(node, 0.5f), 0.65f);
    RunFor(0.55);
    EXPECT_GT(node.LocalScale().x, 1.4f);
    RunFor(0.2);
    Utils::ShakeAnim(node, 3, true, false);
    EXPECT_TRUE(Near(node.LocalPosition(), {-3, 0, 0}));
    RunFor(0.2);
    // One sum checks both: a position back at zero plus a scale back at one.
    EXPECT_TRUE(Near(node.LocalPosition() + node.LocalScale(), Vec3(1)));

    // The tween waits a second, so it has not moved the node when it is killed. False must come
    // first, because completing leaves the node at 8.
    for (const bool complete : {false, true}) {
        Tweens::MoveX(node, 8, 1).SetDelay(1);
        Utils::KillAllTweens(&node, complete);
        EXPECT_EQ(node.LocalPosition().x, complete ? 8 : 0);
        EXPECT_EQ(Tweens::Count(), 0u);
    }
}

TEST_F(VelmoraUtilsTest, AVerticalLayoutIsCentredOnceItsMarginsAreFull) {
    const std::array rows{&Scene::Root().AddChild("A"), &Scene::Root().AddChild("B")};
    Utils::AutoVerticalLayout(1000, 200, 100, rows, 50);
    // The rows stand 150 apart, the 100 and the 50 together.
    EXPECT_EQ(std::pair(rows[0]->LocalPosition().y, rows[1]->LocalPosition().y), std::pair(25.0f, -125.0f));
}

TEST_F(VelmoraUtilsTest, ReparentsAtFullSizeAndSwitchesWhatIsBelowANode) {
    Node& parent = Scene::Root().AddChild("Parent");
    Node& node = Scene::Root().AddChild("Node");
    node.SetLocalScale(Vec3(3));
    Utils::KeepSizeButChangeParent(node, parent, kAxisY);
    // The scale of 3 is reset to 1, and the given vector becomes the local position under the new
    // parent.
    EXPECT_TRUE(node.Parent() == &parent && node.LocalScale() == Vec3(1) && node.LocalPosition() == kAxisY);

    ParticleSystem& particles = node.Add<ParticleSystem>();
    particles.Emitting = true;
    Utils::StopParticles(parent);
    EXPECT_FALSE(particles.Emitting);

    // With no EventSystem node in the scene there is nothing to switch, and the answer is false.
    EXPECT_FALSE(Utils::SetEventActive(false));
    const Node& events = parent.AddChild("EventSystem");
    EXPECT_TRUE(Utils::SetEventActive(false));
    EXPECT_FALSE(events.IsActive());
}

TEST_F(VelmoraUtilsTest, RandomNamesAreCapitalisedWordsThatVary) {
    const Regex word("^[A-Z][a-z]{2,}$");
    std::set<std::string> names;
    for (int i = 0; i < 500; ++i) names.insert(Utils::GenerateRandomName());
    // The names are random, so a few repeats among the 500 are allowed.
    EXPECT_GT(names.size(), 450u);
    for (const std::string& name : names) EXPECT_TRUE(word.IsMatch(name)) << name;
}

TEST_F(VelmoraUtilsTest, AScreenshotShowsWhatTheCameraSees) {
    Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
    camera.Background = Color(1, 0, 0, 1);
    const TexturePtr shot = Utils::ScreenShotCamera(8, 4, &camera);
    EXPECT_TRUE(shot->Pixels() == Bitmap(8, 4, {255, 0, 0, 255}));
    // A null source gives a null picture and a log entry, one from each of the two functions.
    EXPECT_FALSE(Utils::ScreenShotCamera(8, 4, nullptr) || Utils::ScreenShotRenderer(8, 4, nullptr));
    EXPECT_EQ(TakeLogged("is null in Utils.ScreenShot"), 2);

    RenderTexture target(8, 4);
    Renderer::Instance().DrawCamera(camera, target);
    const Bitmap taller = Utils::ScreenShotRenderer(2, 6, &target)->Pixels();
    // Six rows are asked for but the target has four. Rows 2 to 5 of the copy hold rows 0 to 3,
    // and rows 0 and 1 stay clear.
    EXPECT_TRUE(taller.At(1, 2) == shot->Pixels().At(0, 0) && taller.At(1, 1) == Color32{})
        << "the copy starts at the bottom";
}

}  // namespace
