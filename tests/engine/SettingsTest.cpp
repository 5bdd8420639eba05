/*
 * Checks how a JSON file overrides the settings. The keys that the file holds take its values, the
 * others keep theirs, and a file with a fault ends in a SettingsError whose message names the key,
 * the fault or the path. Files are written to the test's own data folder, then read back through
 * Settings.
 */
#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "support/EngineTest.h"

namespace {

using SettingsTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(SettingsTest, AFileOverridesOnlyTheKeysThatItHolds) {
    Settings::OverrideFromFile(
        Data.Write("mine.json", R"({"GameId":"other","isPayCenter":false,"payCenterAppSecret":"0123456789abcdef"})"));
    EXPECT_EQ(Settings::Text("GameId"), "other");
    EXPECT_EQ(Settings::Text("payCenterAppSecret"), "0123456789abcdef");
    EXPECT_FALSE(Settings::Flag("isPayCenter"));
    // The file has no BackendURL, so this value must come through untouched.
    EXPECT_THAT(Settings::Text("BackendURL"), HasSubstr(".invalid"));
}

TEST_F(SettingsTest, ABadFileIsRefusedWithTheKeyOrTheFault) {
    // Each pair holds a file's content and a part of the message it must cause. Key names are
    // case-sensitive, and the long secret has 33 bytes, one more than the longest allowed.
    for (const auto& [json, named] : {std::pair{R"({"gameid":"x"})", "\"gameid\""},
                                      {R"({"GameId":7})", "\"GameId\" must be a string"},
                                      {R"({"isPayCenter":"yes"})", "\"isPayCenter\" must be true or false"},
                                      {R"({"secretKey":""})", "\"secretKey\" must not be empty"},
                                      {R"({"secretKey":"key\u0000"})", "\"secretKey\" must not hold a NUL"},
                                      {R"({"payCenterAppSecret":"short"})", "\"payCenterAppSecret\" must have 16"},
                                      {R"({"payCenterAppSecret":"0123456789abcdef0123456789abcdef0"})",
                                       "\"payCenterAppSecret\" must have 16, 24 or 32 bytes"},
                                      {"[]", "flat JSON object"},
                                      {"{", "Malformed"}}) {
        const std::string path = Data.Write("bad.json", json);
        EXPECT_THAT([&] { Settings::OverrideFromFile(path); }, ThrowsMessage<SettingsError>(HasSubstr(named)));
    }
    EXPECT_THAT([&] { Settings::OverrideFromFile(Data / "none"); }, ThrowsMessage<SettingsError>(HasSubstr("/none")));
    // The loop offered an empty pass phrase and one ending in NUL.
    EXPECT_EQ(Settings::Text("secretKey").size(), 104u) << "a refused pass phrase changes nothing";
}

}  // namespace
