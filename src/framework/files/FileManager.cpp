/*
 * Finds, reads and writes the game's files in a writable folder and a packaged one, and fetches
 * them from the web. Text names have an encrypted twin, which is preferred in lookups and is the
 * form that gets written. Synchronous reads go from `GetFilePath` through `Disk::Read` to
 * `DecryptIfTwin`, and writes from `CreateFileStream` through the cipher to a commit. `Fetch`
 * hands its caller a function that returns the bytes or throws, so a failure surfaces where the
 * caller asks for them.
 */
#include "framework/files/FileManager.h"

#include <future>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"
#include "engine/net/WebClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "framework/files/AssetBundle.h"
#include "framework/files/Disk.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

// This extension alone decides whether a file is decrypted on reading.
constexpr std::string_view kTwinExtension = ".wtf";
constexpr std::string_view kFileScheme = "file://";
constexpr float kWebTimeoutSeconds = 30;

// Returns the error instead of throwing it, so that `Lookup` can log it while others throw it.
std::invalid_argument Refusal(const std::string& name) {
    return std::invalid_argument(Format("The file name \"{0}\" leads out of the data folders", name));
}

/// Nothing for a name that is not a text name.
std::optional<std::string> TwinOf(const std::string& name) {
    for (const std::string_view extension : {".json", ".txt", ".xml"}) {
        // "save.json" becomes "save.wtf".
        if (name.ends_with(extension)) return name.substr(0, name.size() - extension.size()).append(kTwinExtension);
    }
    return std::nullopt;
}

/// Joins the first file found to one of two roots, which are paths or addresses of the two folders.
std::optional<std::string> Lookup(const std::string& name, const std::string& writableRoot,
                                  const std::string& packagedRoot) {
    // A name that leads outside is logged and then treated like a file that wasn't found.
    if (!Resources::StaysInside(name)) {
        Debug::LogException(Refusal(name));
        return std::nullopt;
    }
    // The order matters: a file in the writable folder hides the packaged one of the same name.
    // For "a.json" the search tries "a.wtf" and then "a.json" in the writable folder, then the
    // same two in the packaged folder.
    for (const auto& [folder, root] : {std::pair(FileManager::PersistentDataPath(), writableRoot),
                                       std::pair(FileManager::StreamingAssetsPath(), packagedRoot)}) {
        for (const std::string& candidate : {TwinOf(name).value_or(name), name}) {
            // The test uses the real folder but the answer uses the root, so one search serves
            // both paths and addresses.
            if (Disk::Exists(folder + "/" + candidate)) return root + "/" + candidate;
        }
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view name) { return name.starts_with("http:") || name.starts_with("https:"); }

std::string PackageRoot() { return "jar:file://" + Resources::Folder() + "!/assets/"; }

std::string PathOfLocalUrl(const std::string& url) {
    if (url.starts_with(kFileScheme)) return url.substr(kFileScheme.size());
    // Anything without a known prefix is taken to be a path already.
    if (!url.starts_with(PackageRoot())) return url;
    const std::string name = url.substr(PackageRoot().size());
    // The name is checked again here, because an address can arrive without having gone through
    // `Lookup`.
    if (!Resources::StaysInside(name)) throw Refusal(name);
    return FileManager::StreamingAssetsPath() + "/" + name;
}

/// Always takes one frame, so that a slow disk never changes the order of things.
Routine ReadInBackground(std::string url, std::function<void(const FileManager::Fetched&)> done) {
    std::future<Bytes> bytes;
    // A refused address throws here before there is a future. The guard logs it, and `done` is
    // still called, with a function that throws.
    Debug::Guard([&] { bytes = std::async(std::launch::async, Disk::Read, PathOfLocalUrl(url)); });
    co_await Wait::NextFrame();
    // `get` waits if the read takes longer than the frame, and rethrows what the read threw. It
    // empties the future, so `done` can take the bytes just once.
    done([&] { return bytes.valid() ? bytes.get() : throw std::runtime_error("Cannot read " + url); });
}

Bytes BodyOf(const WebResponse& reply) {
    if (reply.IsSuccess()) return reply.Body;
    // Without an error text the status line serves as the message, such as "404 Not Found".
    throw std::runtime_error(reply.Error.empty() ? Format("{0} {1}", reply.Status, reply.StatusMessage) : reply.Error);
}

}  // namespace

void FileManager::OnCreate() {
    _secretKey = Settings::Text("secretKey");
    InstanceSlot<FileManager>() = this;
}

std::string FileManager::PersistentDataPath() { return Host::Instance().DataFolder(); }
std::string FileManager::StreamingAssetsPath() { return Resources::Folder() + "/StreamingAssets"; }

std::optional<std::string> FileManager::GetFilePath(const std::string& fileName) {
    return Lookup(fileName, PersistentDataPath(), StreamingAssetsPath());
}

std::optional<std::string> FileManager::GetFileUrl(const std::string& fileName) {
    return Lookup(fileName, VelmoraUtils::PersistentDataUrl(), VelmoraUtils::StreamingAssetsUrl());
}

// Drops the first character, which is the '@' in `GetImageFileAsync`. The name must not be empty,
// or `substr` throws.
std::string FileManager::GetStreamedFileURL(const std::string& fileName) { return PackageRoot() + fileName.substr(1); }

bool FileManager::ContentFileExist(const std::string& fileName) {
    // Goes by the extension of the file found, so an existing "a.png" still gives false. A missing
    // file gives an empty path, which matches none.
    const std::string path = GetFilePath(Located(fileName, true)).value_or("");
    return path.ends_with(kTwinExtension) || path.ends_with(".json") || path.ends_with(".txt");
}

std::unique_ptr<std::istringstream> FileManager::GetFileStream(const std::string& file) const {
    const std::optional<std::string> path = GetFilePath(file);
    // The whole file is read and decrypted up front, so the stream works from memory. Null means
    // that no file was found.
    return path ? std::make_unique<std::istringstream>(DecryptIfTwin(*path, Disk::Read(*path))) : nullptr;
}

std::unique_ptr<AtomicFile> FileManager::CreateFileStream(const std::string& file, bool& needEncryption, bool) const {
    if (!Resources::StaysInside(file)) throw Refusal(file);
    const std::optional<std::string> twin = TwinOf(file);
    // Tells the caller to encrypt: the returned file writes the bytes just as they are given.
    needEncryption = twin.has_value();
    return std::make_unique<AtomicFile>(PersistentDataPath() + "/" + twin.value_or(file));
}

Crypto::Aes FileManager::GetDecryptor(std::string_view secretKey) {
    // Files already written can be read only while the pass phrase, the derivation and the padding
    // stay as they are.
    return Crypto::Aes::FromPassPhrase(secretKey, secretKey, Crypto::Padding::AnsiX923);
}

const Crypto::Aes& FileManager::Cipher() const {
    // Saves are written from more than one thread.
    std::call_once(_cipherMade, [this] { _cipher = GetDecryptor(_secretKey); });
    return *_cipher;
}

Bytes FileManager::DecryptIfTwin(const std::string& path, Bytes bytes) const {
    // Looks at the ending alone, so `Fetch` can pass an address where others pass a path.
    if (!path.ends_with(kTwinExtension)) return bytes;
    try {
        return Cipher().Decrypt(bytes);
    } catch (const CryptoError& error) {
        // Thrown anew to add the path, which the cipher's own error can't know.
        throw CryptoError(Format("Cannot read {0}: {1}", path, error.what()));
    }
}

void FileManager::WriteFile(const std::string& fileName, ByteView bytes, bool noBackup) const {
    bool needEncryption = false;
    const std::unique_ptr<AtomicFile> file = CreateFileStream(fileName, needEncryption, noBackup);
    // Encryption comes before the commit, so if it throws, the previous file stays.
    file->Write(needEncryption ? Cipher().Encrypt(bytes) : Bytes(bytes));
    file->Commit();
}

std::optional<std::string> FileManager::ReadJsonText(const std::string& fileName, bool content,
                                                     bool mayBeMissing) const {
    const std::string name = Located(fileName, content);
    // The text is returned as stored, including a byte order mark that `WriteJsonText` put in
    // front.
    if (const auto stream = GetFileStream(name)) return std::move(*stream).str();
    if (mayBeMissing) return std::nullopt;
    throw std::runtime_error("File :" + name + " not found by GetJSONObject");
}

void FileManager::WriteJsonText(const std::string& fileName, std::string_view json, bool noBackup) const {
    WriteFile(fileName, Bytes(Utf8::kByteOrderMark).append(json), noBackup);
}

std::string FileManager::GetTextFile(const std::string& fileName, bool content) const {
    const auto stream = GetFileStream(Located(fileName, content));
    if (!stream) throw std::runtime_error("There is no file " + Located(fileName, content));
    // Copied into a string, since the view belongs to the stream, which ends with this method.
    return std::string(Utf8::WithoutByteOrderMark(stream->view()));
}

void FileManager::SaveTextFile(const std::string& fileName, std::string_view text, bool noBackup) const {
    // Names with a twin are saved without a byte order mark and others with one: "a.txt" gets
    // none, "a.csv" gets it. `GetTextFile` copes with both.
    WriteFile(fileName, Bytes(TwinOf(fileName) ? "" : Utf8::kByteOrderMark).append(text), noBackup);
}

void FileManager::GetTextFile(const std::string&,
                              const std::function<void(const std::string&, const std::string&)>&) const {
    throw std::logic_error("GetTextFile with a callback is not implemented");
}

void FileManager::GetImageFileAsync(const std::string& fileName, ContentRecievedDelegate<Texture> func) {
    // A leading '@' means a packaged file, whose address is built without checking that it exists.
    // A web address is used unchanged, and any other name is searched for and may yield nothing.
    const std::optional<std::string> url = fileName.starts_with('@') ? GetStreamedFileURL(fileName)
                                           : IsWebAddress(fileName)  ? fileName
                                                                     : GetFileUrl(Located(fileName, true));
    LoadAsync(fileName, url, Texture::Decode, std::move(func), Debug::Log);
}

void FileManager::GetAssetBundleFileAsync(const std::string& fileName, ContentRecievedDelegate<AssetBundle> func) {
    const auto decode = [](const Bytes& file) { return std::make_shared<AssetBundle>(file); };
    LoadAsync(fileName, GetFileUrl(Located(fileName, true)), decode, std::move(func), nullptr);
}

std::shared_ptr<AssetBundle> FileManager::GetAssetBundleFile(const std::string& fileName) {
    // Looks the name up as given, without `Located`, and reads on the calling thread.
    const std::optional<std::string> path = GetFilePath(fileName);
    return path ? std::make_shared<AssetBundle>(Disk::Read(*path)) : nullptr;
}

void FileManager::Fetch(const std::string& url, std::function<void(const Fetched&)> done) {
    if (IsWebAddress(url)) {
        // A web reply is passed on as received, with no decryption even if the address ends like a
        // twin.
        WebClient::Instance().Send({.Url = url, .Timeout = kWebTimeoutSeconds},
                                   [done](const WebResponse& reply) { done([&] { return BodyOf(reply); }); });
        return;
    }
    // Decryption waits until the caller asks for the bytes, so a failed read and a failed
    // decryption both reach it as exceptions from the same call.
    const auto decrypt = [this, url, done](const Fetched& raw) { done([&] { return DecryptIfTwin(url, raw()); }); };
    Routines::Start(*this, ReadInBackground(url, decrypt));
}
