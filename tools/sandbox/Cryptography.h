#pragma once

#include <string>
#include <string_view>

// Written apart from the game's on purpose: a mistake shared by both sides would pass every test.
namespace Sandbox {

std::string Base64(std::string_view bytes);

/// Digests in lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// AES in CBC mode with PKCS7 padding, for a key of 16, 24 or 32 bytes.
std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain);

/// Secure random hexadecimal digits.
std::string RandomHex(size_t digits);

}  // namespace Sandbox
