#include "cash/net/AESUtils.h"

#include "cash/util/DebugLog.h"
#include "engine/crypto/Crypto.h"

namespace AESUtils {
namespace {

using Crypto::kAesBlockSize;

constexpr Crypto::CipherMode cipherMode = Crypto::CipherMode::Cbc;

std::string DecryptAfterIv(const std::string& key, std::string_view base64, Crypto::Padding padding) {
    const std::string bytes = Crypto::FromBase64(base64);
    if (bytes.size() < kAesBlockSize) throw CryptoError("The cipher text is shorter than its IV");
    return Crypto::Aes{key, bytes.substr(0, kAesBlockSize), padding, cipherMode}.Decrypt(bytes.substr(kAesBlockSize));
}

}  // namespace

std::optional<std::string> AESEncrypt(const std::string& encryptKey, std::string_view plain) try {
    const Crypto::Aes aes{.Key = encryptKey, .Iv = Crypto::RandomBytes(kAesBlockSize), .Mode = cipherMode};
    return Crypto::ToBase64(aes.Encrypt(aes.Iv + std::string(plain)));
} catch (const CryptoError& error) {
    DebugLog::Log(error.what());
    return std::nullopt;
}

std::string AESDecryptBytes(const std::string& encryptKey, std::string_view encryptedBytes) {
    return DecryptAfterIv(encryptKey, encryptedBytes, Crypto::Padding::None);
}

std::optional<std::string> AESDecrypt(const std::string& encryptKey, std::string_view encryptedBytes) try {
    const std::string padded = AESDecryptBytes(encryptKey, encryptedBytes);
    const size_t padding = padded.empty() ? 0 : static_cast<unsigned char>(padded.back());
    if (padded.empty() || padding > padded.size()) throw CryptoError("The padding is longer than the text");
    return padded.substr(0, padded.size() - padding);
} catch (const CryptoError& error) {
    DebugLog::Log(error.what());
    return std::nullopt;
}

std::string AesEncrypt2(const std::string& key, std::string_view data) {
    const Crypto::Aes aes{.Key = key, .Iv = Crypto::RandomBytes(kAesBlockSize), .Mode = cipherMode};
    return Crypto::ToBase64(aes.Iv + aes.Encrypt(data));
}

std::string AesDecrypt2(const std::string& key, std::string_view encryptedData) {
    return DecryptAfterIv(key, encryptedData, Crypto::Padding::Pkcs7);
}

}  // namespace AESUtils
