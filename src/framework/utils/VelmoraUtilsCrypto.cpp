/*
 * Hashes, encrypts and packs texts, and opens the signed envelopes of the backend. HashSpecific is
 * behind both the making of a signature and the check of an envelope, so a change there affects
 * both. EncryptRijndael and CompressText end in Base64 text, which their counterparts decode
 * before anything else.
 */
#include "engine/compression/Compression.h"
#include "engine/core/Settings.h"
#include "engine/text/Regex.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/SdkHooks.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/utils/VelmoraUtils.h"

namespace VelmoraUtils {

// The parts are joined in order with nothing between them and the constant comes last, so another
// order of parts gives another hash.
std::string HashSpecific(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) joined += part;
    return Crypto::Sha256Hex(joined + VelmoraSettings::Instance().SecretHashCode);
}

std::string HashData(std::string_view data) { return HashSpecific({data}); }
std::string Md5Sum(std::string_view text) { return Crypto::Md5Hex(text); }
std::string HashToSHA1(std::string_view text) { return Crypto::Sha1Hex(text); }
std::string GetDeviceID() { return SdkHooks::Instance().DeviceId(); }
std::string GetDeviceUID() { return Md5Sum(Settings::Text("deviceUidSalt") + GetDeviceID()); }

// Both directions build their cipher here. A text comes back only with the password and the
// "secretKey" setting that it was encrypted with.
Crypto::Aes NewRijndaelManaged(std::string_view password) {
    constexpr size_t kShortestSalt = 8;
    if (password.empty()) throw CryptoError("No password provided for encryption");
    if (password.size() < kShortestSalt) throw CryptoError("The password is shorter than eight characters");
    return Crypto::Aes::FromPassPhrase(Settings::Text("secretKey"), password, Crypto::Padding::Pkcs7);
}

std::string EncryptRijndael(std::string_view text, std::string_view password) {
    if (text.empty()) throw CryptoError("No data provided for encryption");
    return Crypto::ToBase64(NewRijndaelManaged(password).Encrypt(text));
}

std::string DecryptRijndael(std::string_view cipherText, std::string_view password) {
    if (cipherText.empty()) {
        Debug::LogWarning(" Null  data provided to decrypt");
        return "";
    }
    if (!IsBase64String(cipherText)) throw CryptoError("Not valid encrypted data provided");
    return NewRijndaelManaged(password).Decrypt(Crypto::FromBase64(cipherText));
}

// Tests the form and decodes nothing: "QUJD" passes, while "QUJ" fails because its length is no
// multiple of four.
bool IsBase64String(std::string_view text) {
    text = Strings::TrimAscii(text);
    return text.size() % 4 == 0 && Regex(R"(^[a-zA-Z0-9\+/]*={0,3}$)").IsMatch(text);
}

std::optional<std::string> OpenServerEnvelope(std::string_view text) {
    const std::vector<std::string> pieces = Strings::Split(text, "@hk0vz@", Strings::Empty::Drop);
    if (pieces.size() < 2) {
        Debug::LogWarning("Couldn't correctly split entry string. Unvalid server data format");
        return std::string(text);
    }
    // The first piece is the expected hash and the second is the JSON that it covers; later pieces
    // are ignored.
    if (HashData(pieces[1]) == pieces[0]) return pieces[1];
    Debug::Log("Unvalid hash");
    return std::nullopt;
}

std::string CompressText(std::string_view text, int level) {
    // The mark goes in before compression, so DecompressText can take it off only after unpacking.
    return Crypto::ToBase64(Compression::Gzip(std::string(Utf8::kByteOrderMark).append(text), level));
}

std::string DecompressText(std::string_view packed) {
    return std::string(Utf8::WithoutByteOrderMark(Compression::Gunzip(Crypto::FromBase64(packed))));
}

}  // namespace VelmoraUtils
