#include "engine/host/DesktopHost.h"
#include "support/EngineTest.h"

namespace {

struct RecordingHost final : DesktopHost {
    explicit RecordingHost(const std::string& folder) : DesktopHost(folder, {}) {}
    void HandOver(const std::string& url) override { Opened.push_back(url); }

    std::vector<std::string> Opened;
};

using DesktopHostTest = EngineTest;

TEST_F(DesktopHostTest, PreferencesSurviveARestartAndAFailedWrite) {
    RecordingHost(Data.Path()).SetPreference("id", "1");
    Data.Write("preferences.json.tmp/in the way", "");
    RecordingHost(Data.Path()).SetPreference("id", "2");
    EXPECT_EQ(TakeLogged("Cannot write"), 1);
    EXPECT_EQ(RecordingHost(Data.Path()).Preference("id"), "1");
}

TEST_F(DesktopHostTest, OpensOnlyWebAndMailAddresses) {
    const std::vector<std::string> allowed{"http://a.invalid", "HTTPS://a.invalid", "mailto:a@b.invalid"};
    RecordingHost host(Data.Path());
    for (const std::string& url : allowed) host.OpenUrl(url);
    for (const char* url : {"", "http", "file:///etc/passwd", "--help", " https://a.invalid"}) host.OpenUrl(url);
    EXPECT_EQ(host.Opened, allowed);
}

}  // namespace
