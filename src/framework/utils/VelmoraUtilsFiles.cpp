/*
 * Finds, reads and writes files, and builds the URLs of the platform's folders. Downloaded content
 * is looked for under "Content" in the writable folder, and AssetBundlePath relies on
 * DoesFileExist to prefer an update copy there. The folder URLs sit in a shared service, so asking
 * for them again does no new work.
 */
#include <array>
#include <istream>
#include <ostream>

#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/utils/VelmoraUtils.h"

namespace VelmoraUtils {
namespace {

/// Worked out once for each launch.
struct FolderUrls {
    FolderUrls() {
        const bool inEditor = Host::Instance().Device().Platform == Platform::Editor;
        _persistentDataUrl = (inEditor ? "file:///" : "file://") + FileManager::PersistentDataPath();
        _streamingAssetsUrl = (inEditor ? "file:///" : "") + FileManager::StreamingAssetsPath();
    }

    std::string _persistentDataUrl;
    std::string _streamingAssetsUrl;
};

}  // namespace

std::string PersistentDataUrl() { return Services::Get<FolderUrls>()._persistentDataUrl; }
std::string StreamingAssetsUrl() { return Services::Get<FolderUrls>()._streamingAssetsUrl; }
std::string GetCurrentPlateform() { return "Android" + VelmoraSettings::Instance().BuildSuffix; }

std::string AssetBundlePath(const std::string& fileName) {
    // An update copy lies beside the name that it stands in for, so a name under "Content/" gets no second prefix.
    constexpr std::string_view kContent = "Content/";
    // "Content/a.bundle" becomes "Content/a_new.bundle", which is looked up as "a_new.bundle"
    // because DoesFileExist adds the folder itself. A name without ".bundle" stays as it is, so
    // both outcomes return the same name.
    const std::string update = Strings::ReplaceAll(fileName, ".bundle", "_new.bundle");
    return DoesFileExist(update.substr(update.starts_with(kContent) ? kContent.size() : 0)) ? update : fileName;
}

bool DoesFileExist(const std::string& name) {
    return Disk::Exists(FileManager::PersistentDataPath() + "/Content/" + name);
}

// Gives nothing both when neither file exists and when reading fails; only the failure is logged.
std::optional<std::string> ReadTextFile(const std::string& name) {
    const std::string path = Disk::Exists(name) ? name : name + ".txt";
    if (!Disk::Exists(path)) return std::nullopt;
    try {
        return std::string(Utf8::WithoutByteOrderMark(Disk::Read(path)));
    } catch (const std::system_error& error) {
        Debug::Log(Format("Something went wrong with read.  {0}", error.what()));
        return std::nullopt;
    }
}

// The added line end stays in the file, and ReadTextFile does not take it off.
void WriteTextFile(const std::string& path, std::string_view text) { Disk::Write(path, std::string(text) + '\n'); }

// The last read usually comes up short and fails, yet its bytes still count: 10,000 bytes go over
// as 4096, 4096 and 1808, and the next count of 0 ends the loop.
void CopyStream(std::istream& source, std::ostream& target) {
    std::array<char, 4096> buffer;
    while (source.read(buffer.data(), buffer.size()).gcount() > 0) target.write(buffer.data(), source.gcount());
}

std::string ItemTextureFromId(std::string_view id) { return Format("Items/{0}.png", id); }

}  // namespace VelmoraUtils
