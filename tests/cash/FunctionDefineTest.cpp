/*
 * Checks the settings object, the stored user id, the contact mail and the waiting indicator, on
 * the scene that the fixture installs. Tests that relaunch must install that scene again, while
 * the device's preferences carry over, which is how lasting values are told from those held in
 * memory.
 */
#include "cash/ClientTest.h"
#include "cash/Commodity.h"
#include "cash/ContactUsUI.h"
#include "cash/util/HelperFuncs.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"

namespace {

using FunctionDefineTest = ClientTest;

TEST_F(FunctionDefineTest, DrawsAUserIdOnceAndKeepsIt) {
    const int drawn = HelperFuncs::GetUserId();
    EXPECT_TRUE(drawn >= 10000 && drawn < 50000) << drawn;
    EXPECT_EQ(Device.Permissions.size(), 2u);

    Relaunch();
    Install("");
    EXPECT_EQ(HelperFuncs::GetUserId(), drawn);

    // A stored 0 counts as no id, so a new one is drawn and written back.
    Device.Preferences["Corvalith_UserId"] = "0";
    Relaunch();
    Install("");
    EXPECT_GE(HelperFuncs::GetUserId(), 10000);
    EXPECT_EQ(Device.Preferences["Corvalith_UserId"], ToText(HelperFuncs::GetUserId()));
}

TEST_F(FunctionDefineTest, IdsNeitherFollowNorDisturbTheGamesSeed) {
    std::set<std::string> ids;
    for (int launch = 0; launch < 3; ++launch) {
        Relaunch();
        Random::Seed(7);
        // This copy holds the generator's state before the ids are made. If making them drew from
        // the gameplay generator, its next value would differ from the copy's. The seed is 7 at
        // each launch, yet the three ids must differ.
        Random untouched = Random::Gameplay();
        ids.insert(HelperFuncs::CreateRandomIds(32));
        EXPECT_EQ(Random::Gameplay().Value(), untouched.Value());
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(FunctionDefineTest, ASecondCopyDestroysItselfUntilTheFirstIsGone) {
    const Handle first = FunctionDefine::Instance();
    const auto addCopy = [] {
        return Handle(Scene::Root().AddChild("Copy", [](Node& n) { n.Add<FunctionDefine>(); }));
    };
    const Handle refused = addCopy();
    RunFrames();
    // The handle turns false once its node is destroyed, which takes a frame to happen.
    EXPECT_FALSE(refused);
    EXPECT_EQ(FunctionDefine::Instance(), first);

    first->Owner().Destroy();
    RunFrames();
    const Handle successor = addCopy();
    EXPECT_EQ(&FunctionDefine::Instance()->Owner(), successor);
}

TEST_F(FunctionDefineTest, TheContactButtonOpensAFullyEncodedMailAndHidesItsPanel) {
    FunctionDefine::Instance()->serverEmail = "help@pimlo.invalid";
    FunctionDefine::Instance()->userId = 12345;
    // Left as they are, & and = would add a cc field to the mail and # would cut off the rest.
    // They must arrive as %26, %3D and %23.
    Device.Info.Model = "A&cc=x#1";
    Node& panel = Scene::Root().AddChild("Panel");
    Node& contact = panel.AddChild("Contact", [](Node& node) {
        node.Add<Button>();
        node.Add<ContactUsUI>();
    });
    contact.Require<Button>().OnClick.Raise();

    EXPECT_FALSE(panel.IsActive());
    EXPECT_THAT(
        Device.OpenedUrls,
        testing::ElementsAre("mailto:help@pimlo.invalid?subject=Contact%20us&body=ID%3A12345%0AVersion%3A1.0.0%0A"
                             "Model%3AA%26cc%3Dx%231%0ATest%20OS%0A" +
                             std::string(30, '-') + "%0APlease%20tell%20us%20how%20can%20we%20help%20you%3A%0A"));
}

TEST_F(FunctionDefineTest, TheIndicatorKeepsOneElementForEachName) {
    WaittingUI& indicator = *WaittingUI::Instance();
    // Hiding a name that was not shown does nothing.
    indicator.Hide("never shown");
    indicator.Show("a", nullptr, "");
    // With no parent given, the element is named after the indicator's own node, Payments.
    const Text& text = *indicator.Owner().FindChild("Waitting_Payments")->GetInChildren<Text>();
    EXPECT_FALSE(text.IsLive());

    indicator.Show("a", nullptr, "Paying");
    indicator.Show("b", nullptr, "");
    indicator.Hide("b");
    EXPECT_TRUE(text.IsLive() && text.Value == "Paying");
    // The three children are the template CellTemp and one element each for a and b, so showing a
    // again added none.
    EXPECT_EQ(indicator.Owner().ChildCount(), 3u);

    indicator.Hide("a");
    EXPECT_FALSE(indicator.HasOpenedUI());
}

}  // namespace
