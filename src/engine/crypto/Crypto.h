#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A key or IV of the wrong size, bad padding (so usually a wrong key), or text that is not Base64.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hashes, AES and their text forms.
namespace Crypto {

inline constexpr size_t kAesBlockSize = 16;

/// Digests, in lower-case hexadecimal.
std::string Md5Hex(std::string_view data);
std::string Sha1Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);

std::string ToHex(std::string_view data);
std::string ToBase64(std::string_view data);
/// Skips white space. Throws CryptoError.
std::string FromBase64(std::string_view text);

std::string RandomBytes(size_t count);
/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size);

enum class CipherMode { Cbc = 1, Ecb = 2 };
enum class Padding { None, Pkcs7, AnsiX923 };

/// AES with a key of 16, 24 or 32 bytes. Both directions throw CryptoError.
struct Aes {
    std::string Key;
    std::string Iv;
    Crypto::Padding Padding = Padding::Pkcs7;
    CipherMode Mode = CipherMode::Cbc;

    /// A 256-bit key and then the IV, from 1000 rounds of `DeriveKey`.
    static Aes FromPassPhrase(std::string_view passPhrase, std::string_view salt, Crypto::Padding padding);

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view cipher) const;
};

}  // namespace Crypto
