/*
 * Checks how FileManager stores, finds and loads files, using a temporary writable folder and,
 * where needed, a temporary package folder. Text saved under a .json or .txt name goes into an
 * encrypted twin with the extension .wtf, and loading looks for that twin as well as for the plain
 * file. Most tests write raw bytes with Data.Write or save through the manager, read back with
 * TextOf, and then check the log. The openssl program serves as an independent judge of the
 * encrypted format.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "engine/core/Settings.h"
#include "engine/text/Format.h"
#include "framework/files/AssetBundle.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "support/FrameworkTest.h"

namespace {

// Saved text starts with this mark on disk, and GetTextFile removes it again.
const std::string kMark = "\xEF\xBB\xBF";

struct Note {
    std::string Text;
    // Self is a template parameter, so one function serves a const Note being saved and a mutable
    // one being loaded.
    static void Fields(auto& self, auto& field) { field("text", self.Text); }
};

class FileManagerTest : public FrameworkTest {
protected:
    static FileManager& Files() { return FileManager::Instance(); }

    static std::string TextOf(const std::string& name) {
        const auto note = Files().GetJSONObject<Note>(name, false, true);
        // A null result gets a text of its own, so it can't be confused with a note whose text is
        // empty.
        return note ? note->Text : "(null)";
    }

    /// Runs the file through the openssl program, with a key and an IV that it derives for itself.
    void Openssl(const std::string& direction, const std::string& from, const std::string& to) {
        // PBKDF2 yields 48 bytes, with the setting used as both pass phrase and salt: the first 64
        // hex digits are the 32-byte key, the next 32 the 16-byte IV. The tr call strips the
        // separators from the printed hex. With -nopad the padding stays visible to the tests,
        // which therefore check or supply it themselves.
        const std::string script = Format(
            "set -e; hex=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt pass:{0} "
            "-kdfopt salt:{0} PBKDF2 | tr -d ':\\n'); openssl enc {1} -aes-256-cbc -nopad "
            "-K $(echo $hex | cut -c1-64) -iv $(echo $hex | cut -c65-96) -in '{2}' -out '{3}'",
            Settings::Text("secretKey"), direction, Data / from, Data / to);
        ASSERT_EQ(std::system(script.c_str()), 0);
    }
};

TEST_F(FileManagerTest, TheEncryptedFormatAgreesWithTheOpensslProgram) {
    Files().SaveJSONObject("a.json", Note{"hello"});
    Openssl("-d", "a.wtf", "a.plain");
    // Mark and JSON take 3 + 16 = 19 bytes, so 13 are missing to 32: twelve zeros and a last byte
    // that holds the count, 0x0D.
    EXPECT_EQ(Disk::Read(Data / "a.plain"), kMark + R"({"text":"hello"})" + std::string(12, '\0') + '\x0D');

    // These 16 bytes already fill a block, so a whole block of padding follows, with 0x10 as its
    // count. The text has no mark and must load all the same.
    Data.Write("b.plain", R"({"text":"sixte"})" + std::string(15, '\0') + '\x10');
    Openssl("-e", "b.plain", "b.wtf");
    EXPECT_EQ(TextOf("b.json"), "sixte");
}

TEST_F(FileManagerTest, LookupPrefersTheWritableFolderAndThenTheTwin) {
    const TempFolder package;
    UseResources(package);
    const auto twin = [](const std::string& text) {
        return FileManager::GetDecryptor(Settings::Text("secretKey")).Encrypt(ToJson(Note{text}));
    };
    // Each step adds a file without removing the earlier ones, so each answer shows that the
    // newcomer takes precedence. From strongest to weakest: writable twin, writable plain file,
    // packaged twin, packaged plain file.
    EXPECT_EQ(TextOf("n.json"), "(null)");
    package.Write("StreamingAssets/n.json", ToJson(Note{"packaged"}));
    EXPECT_EQ(TextOf("n.json"), "packaged");
    package.Write("StreamingAssets/n.wtf", twin("packaged twin"));
    EXPECT_EQ(TextOf("n.json"), "packaged twin");
    Data.Write("n.json", ToJson(Note{"plain"}));
    EXPECT_EQ(TextOf("n.json"), "plain");
    Files().SaveJSONObject("n.json", Note{"twin"});
    EXPECT_EQ(TextOf("n.json"), "twin");
    EXPECT_EQ(FileManager::GetFileUrl("n.json"), "file://" + Data / "n.wtf");
}

TEST_F(FileManagerTest, OnlyTextNamesAreEncrypted) {
    Files().SaveTextFile("empty.txt", "");
    Files().SaveTextFile("shout.JSON", "é");
    EXPECT_EQ(Disk::Read(Data / "empty.wtf").size(), 16u);
    // The extension is compared with regard to case: .JSON is not .json, so the text stays
    // readable and keeps its name.
    EXPECT_EQ(Disk::Read(Data / "shout.JSON"), kMark + "é");
    EXPECT_EQ(Files().GetTextFile("shout.JSON", false), "é");
    EXPECT_THROW(Files().GetTextFile("none.txt", false), std::runtime_error);
}

TEST_F(FileManagerTest, AnUnreadableDocumentIsLoggedAndGivesNull) {
    const Crypto::Aes cipher = FileManager::GetDecryptor(Settings::Text("secretKey"));
    // The JSON is 48 bytes long, so the 32 bytes kept below are two whole blocks and their length
    // alone doesn't reveal the cut. The other entries fail at decryption, at parsing, or because
    // the JSON is null, of the wrong type or nested too deeply.
    const std::string good = ToJson(Note{"a text that fills more than one block"});
    for (const Bytes& file :
         {Bytes(), cipher.Encrypt(good).substr(0, 32), Bytes(48, 'x'),
          FileManager::GetDecryptor("another pass phrase").Encrypt(good), cipher.Encrypt(""), cipher.Encrypt("null"),
          cipher.Encrypt(R"({"text":5})"), cipher.Encrypt(Bytes(50'000, '['))}) {
        Data.Write("n.wtf", file);
        EXPECT_EQ(TextOf("n.json"), "(null)");
        EXPECT_EQ(TakeLogged("Cannot read"), 1);
    }
    EXPECT_FALSE(Files().GetJSONObject<Note>("none.json", true, false));
    EXPECT_EQ(TakeLogged("File :Content/none.json not found by GetJSONObject"), 1);
}

TEST_F(FileManagerTest, NamesThatLeadOutOfTheFoldersAreRefused) {
    // The second name climbs back out through a subfolder. The third lies inside the data folder
    // but is absolute, which is refused as well.
    for (const std::string& name : {std::string("../out.json"), std::string("a/../../out.json"), Data / "abs.json"}) {
        EXPECT_THROW(Files().SaveJSONObject(name, Note{}), std::invalid_argument);
        EXPECT_FALSE(FileManager::GetFilePath(name));
        EXPECT_EQ(TakeLogged("leads out of the data folders"), 1);
    }
}

TEST_F(FileManagerTest, AWriteThatFailsHalfWayLeavesThePreviousFile) {
    Files().SaveJSONObject("n.json", Note{"before"});
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; an unprivileged process could not raise the hard limit again
    // afterwards.
    const rlimit tiny{100, limit.rlim_max};
    // SIGXFSZ would end the process by default. Once it is ignored, the oversized write fails with
    // an error that can be thrown.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(Files().SaveJSONObject("n.json", Note{std::string(1000, 'x')}), std::system_error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(TextOf("n.json"), "before");
    // A single entry means that the failed save left no temporary file next to the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data.Path()), {}), 1);
}

TEST_F(FileManagerTest, BackgroundLoadsAnswerInALaterFrameOrAtOnceWhenThereIsNoFile) {
    Data.Write("Content/bad.bundle", "{");
    Files().SaveJSONObject("Content/n.json", Note{"later"});
    EXPECT_TRUE(FileManager::ContentFileExist("n.json"));

    std::string answers;
    const auto note = [&](const std::string& name, auto loaded) { answers += name + (loaded ? "+ " : "- "); };
    Files().GetJSONObjectAsync<Note>("n.json", note, true);
    Files().GetAssetBundleFileAsync("bad.bundle", note);
    Files().GetAssetBundleFileAsync("none.bundle", note);
    // The missing bundle is answered inside the call itself, ahead of the two requests made before
    // it; those follow in a later frame, in the order of the requests.
    EXPECT_EQ(answers, "none.bundle- ");
    RunFrames();
    EXPECT_EQ(answers, "none.bundle- n.json+ bad.bundle- ");
}

}  // namespace
