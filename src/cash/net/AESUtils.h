#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES in CBC mode under a key of 16, 24 or 32 bytes. Every cipher text is in Base64.
namespace AESUtils {

/// Enciphers a random block ahead of the data, so that the receiver needs no IV and drops the first 16 bytes.
/// A failure is logged.
std::optional<std::string> AESEncrypt(const std::string& encryptKey, std::string_view plain);

// These carry the IV in clear ahead of the cipher text. All but `AESDecrypt`, which logs a failure, throw CryptoError.
/// Leaves the padding on.
std::string AESDecryptBytes(const std::string& encryptKey, std::string_view encryptedBytes);
std::optional<std::string> AESDecrypt(const std::string& encryptKey, std::string_view encryptedBytes);
std::string AesEncrypt2(const std::string& key, std::string_view data);
std::string AesDecrypt2(const std::string& key, std::string_view encryptedData);

}  // namespace AESUtils
