/*
 * Downloads from a local test server into one file and checks the bytes on disk, the completion
 * event and the reported progress. The fixture subscribes to the downloader's events and stores
 * what they bring, so a test starts a download, calls Finish and then compares the stored values.
 * The cases cover resuming a partial file, replacing a running download and cancelling one.
 */
#include "framework/files/Disk.h"
#include "framework/textures/HTTPDownloader.h"
#include "support/FrameworkTest.h"
#include "support/TestServer.h"

namespace {

using enum ServedReply::Delivery;

class DownloaderTest : public FrameworkTest {
protected:
    DownloaderTest() {
        // The file is read inside the event, which proves that its content is already in place
        // when completion is announced.
        Downloader.DownloadFileCompleted.Subscribe([&](const std::any&) { FileWhenComplete = Disk::Read(Path); });
        Downloader.DownloadProgressChanged.Subscribe([&](auto&, int64_t done, int64_t total) {
            Progress = {done, total};
        });
    }

    void Finish() {
        ASSERT_TRUE(RunUntil([] { return WebClient::Instance().InFlight() == 0; }));
        // The transfers are over by now; a further frame gives events that are still queued the
        // chance to arrive.
        RunFrames();
    }

    const std::string Path = Data / "file.bin";
    HTTPDownloader Downloader;
    std::optional<Bytes> FileWhenComplete;
    std::pair<int64_t, int64_t> Progress;
};

TEST_F(DownloaderTest, APartialFileIsResumedOnlyWhenTheServerAgrees) {
    struct Case {
        ServedReply Reply;
        const char* File;
        bool Complete;
    };
    // The file holds the 4 bytes "abcd" before each request. A 206 is appended only if its range
    // starts at 4, a 200 replaces the file, and a 416 means complete only if the stated size is
    // the 4 bytes held. An answer of 4-5/8 is kept but leaves 6 of 8 bytes, so nothing completes.
    // Error bodies never reach the file.
    for (const Case& each :
         std::initializer_list<Case>{{{"efgh", 206, {{"Content-Range", "bytes 4-7/8"}}}, "abcdefgh", true},
                                     {{"ABCDEFGH", 200}, "ABCDEFGH", true},
                                     {{"", 200}, "", true},
                                     {{"range?", 416, {{"Content-Range", "bytes */4"}}}, "abcd", true},
                                     {{"range?", 416, {{"Content-Range", "bytes */2"}}}, "abcd", false},
                                     {{"cdefgh", 206, {{"Content-Range", "bytes 2-7/8"}}}, "abcd", false},
                                     {{"ef", 206, {{"Content-Range", "bytes 4-5/8"}}}, "abcdef", false},
                                     {{"Not found", 404}, "abcd", false},
                                     {{"", 500}, "abcd", false},
                                     {{"efgh", 206, {{"Content-Range", "bytes 4-7/8"}}, Cut}, "abcdef", false}}) {
        SCOPED_TRACE(std::to_string(each.Reply.Status) + " " + each.Reply.Body);
        const TestServer server(each.Reply);
        Data.Write("file.bin", "abcd");
        // Without the reset, the value from an earlier case could pass for a completion of this
        // one.
        FileWhenComplete.reset();
        Downloader.StartDownloadAsync(server.Url(), Path);
        Finish();
        EXPECT_EQ(server.Requests().at(0).Headers.at("range"), "bytes=4-");
        EXPECT_EQ(Disk::Read(Path), each.File);
        EXPECT_EQ(FileWhenComplete, each.Complete ? std::optional(each.File) : std::nullopt);
    }
}

TEST_F(DownloaderTest, ProgressCountsFromWhatTheFileHeld) {
    const TestServer server({"efgh", 206, {{"Content-Range", "bytes 4-7/8"}}, Cut});
    Downloader.StartDownloadAsync(server.Url(), Data.Write("file.bin", "abcd"));
    Finish();
    // 4 bytes were held and 2 arrived before the cut, so 6 of 8 are done; counting the transfer
    // alone would give 2.
    EXPECT_EQ(Progress, (std::pair<int64_t, int64_t>(6, 8)));
}

TEST_F(DownloaderTest, ASecondStartCancelsTheFirst) {
    const TestServer server([](const ServedRequest& request) { return ServedReply{.Body = request.Path + " file"}; });
    int completions = 0;
    Downloader.DownloadFileCompleted.Subscribe([&](const std::any&) { ++completions; });
    Downloader.StartDownloadAsync(server.Url("/first"), Path);
    // Both downloads write to the same path, so the first must neither complete nor leave its
    // bytes in the file.
    Downloader.StartDownloadAsync(server.Url("/second"), Path);
    Finish();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FileWhenComplete, std::optional<Bytes>("/second file"));
}

TEST_F(DownloaderTest, ACancelKeepsThePartialFileAndRaisesNothing) {
    const TestServer server({.Body = "endless", .How = Endless});
    Downloader.StartDownloadAsync(server.Url(), Path);
    ASSERT_TRUE(RunUntil([&] { return Disk::Exists(Path); }));
    Downloader.CancelAsync();
    // Read straight after the cancel and compared again after Finish, to show that nothing is
    // written once CancelAsync has returned.
    const Bytes partial = Disk::Read(Path);
    Finish();
    EXPECT_FALSE(server.Requests().at(0).Headers.contains("range"));
    EXPECT_TRUE(partial.starts_with("endless") && partial == Disk::Read(Path));
    EXPECT_FALSE(FileWhenComplete);
}

}  // namespace
