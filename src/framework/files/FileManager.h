#pragma once

#include <iosfwd>
#include <mutex>
#include <optional>

#include "engine/core/Bytes.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "framework/Debug.h"

class AssetBundle;
class AtomicFile;
class Texture;

/// The one door to local files. A name is looked up in the writable folder and then in the packaged one, and is
/// refused if it leads out of them. A ".json", ".txt" or ".xml" name is stored as its encrypted ".wtf" twin.
/// `content` puts a name under "Content/". No platform here has a backup service, so `noBackup` changes nothing.
class FileManager final : public Component {
public:
    /// Gets null when nothing could be loaded.
    template <class T>
    using ContentRecievedDelegate = std::function<void(const std::string& fileName, std::shared_ptr<T> fileContent)>;

    static FileManager& Instance() { return *InstanceSlot<FileManager>(); }

    // Lookup.
    static std::string PersistentDataPath();
    static std::string StreamingAssetsPath();
    static std::optional<std::string> GetFilePath(const std::string& fileName);
    static std::optional<std::string> GetFileUrl(const std::string& fileName);
    /// The address of "@name" inside the app's own package.
    static std::string GetStreamedFileURL(const std::string& fileName);
    static bool ContentFileExist(const std::string& fileName);

    // Streams.
    /// Already decrypted; null when there is no such file.
    std::unique_ptr<std::istringstream> GetFileStream(const std::string& file) const;
    std::unique_ptr<AtomicFile> CreateFileStream(const std::string& file, bool& needEncryption, bool noBackup) const;
    static Crypto::Aes GetDecryptor(std::string_view secretKey);

    // Records.
    /// Never throws: a failure is logged and gives null.
    template <class M>
    std::shared_ptr<M> GetJSONObject(const std::string& fileName, bool content, bool mayBeMissing) const {
        std::shared_ptr<M> record;
        Debug::Guard([&] {
            if (const auto json = ReadJsonText(fileName, content, mayBeMissing))
                record = ParseRecord<M>(fileName, *json);
        });
        return record;
    }

    /// A failure throws, and leaves the previous file as it was.
    template <class M>
    void SaveJSONObject(const std::string& fileName, const M& content, bool noBackup = false) const {
        WriteJsonText(fileName, ToJson(content), noBackup);
    }

    template <class M>
    void GetJSONObjectAsync(const std::string& fileName, ContentRecievedDelegate<M> func, bool content) {
        const auto parse = [fileName](const Bytes& json) { return ParseRecord<M>(fileName, json); };
        LoadAsync<M>(fileName, GetFileUrl(Located(fileName, content)), parse, std::move(func), Debug::LogError);
    }

    // Texts.
    /// Throws when the file is missing.
    std::string GetTextFile(const std::string& fileName, bool content) const;
    void SaveTextFile(const std::string& fileName, std::string_view text, bool noBackup = false) const;
    /// Not implemented: it throws.
    void GetTextFile(const std::string& localizationFileName,
                     const std::function<void(const std::string&, const std::string&)>& loadContentFinished) const;

    // Images and packed assets.
    /// Takes a name under "Content/", an "@" name or a web address, and always answers.
    void GetImageFileAsync(const std::string& fileName, ContentRecievedDelegate<Texture> func);
    void GetAssetBundleFileAsync(const std::string& fileName, ContentRecievedDelegate<AssetBundle> func);
    /// Null when the file is missing; throws when it is damaged.
    static std::shared_ptr<AssetBundle> GetAssetBundleFile(const std::string& fileName);

    /// Gives the decrypted bytes, or throws the reason why there are none.
    using Fetched = std::function<Bytes()>;
    /// Reads a local or a web address in the background. `done` runs in a later frame.
    void Fetch(const std::string& url, std::function<void(const Fetched&)> done);

private:
    using FailureLog = void (*)(std::string_view message, const Node* context);

    void OnCreate() override;

    static std::string Located(const std::string& name, bool content) { return content ? "Content/" + name : name; }
    std::optional<std::string> ReadJsonText(const std::string& fileName, bool content, bool mayBeMissing) const;
    void WriteJsonText(const std::string& fileName, std::string_view json, bool noBackup) const;
    void WriteFile(const std::string& fileName, ByteView bytes, bool noBackup) const;
    Bytes DecryptIfTwin(const std::string& path, Bytes bytes) const;

    template <class M>
    static std::shared_ptr<M> ParseRecord(const std::string& fileName, std::string_view json) {
        try {
            if (auto record = FromJson<std::shared_ptr<M>>(json)) return record;
            throw JsonError("The document is null");
        } catch (const JsonError& error) {
            throw JsonError("Cannot read " + fileName + ": " + error.what());
        }
    }

    template <class T>
    void LoadAsync(const std::string& fileName, const std::optional<std::string>& url, auto decode,
                   ContentRecievedDelegate<T> func, FailureLog logFailure) {
        if (!func) func = [](const std::string&, std::shared_ptr<T>) {};
        if (!url) return func(fileName, nullptr);
        Fetch(*url, [=](const Fetched& bytes) {
            std::shared_ptr<T> loaded;
            try {
                loaded = decode(bytes());
            } catch (const std::exception& error) {
                if (logFailure) logFailure(std::string("error of load : ") + error.what(), nullptr);
            }
            func(fileName, std::move(loaded));
        });
    }

    /// Derived when first used, and kept: a derivation costs a thousand rounds, and a launch touches many files.
    const Crypto::Aes& Cipher() const;

    std::string _secretKey;
    mutable std::optional<Crypto::Aes> _cipher;
    mutable std::once_flag _cipherMade;
};
