#include "engine/crypto/Crypto.h"

#include <memory>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/text/Strings.h"

namespace Crypto {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }
unsigned char* Out(std::string& data) { return reinterpret_cast<unsigned char*>(data.data()); }
int SizeOf(std::string_view data) { return static_cast<int>(data.size()); }

void Require(bool condition, const char* message) {
    if (!condition) throw CryptoError(message);
}

std::string DigestHex(const EVP_MD* algorithm, std::string_view data) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
    Require(EVP_Digest(data.data(), data.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "Hashing failed");
    return ToHex(digest);
}

const EVP_CIPHER* CipherOf(const Aes& aes) {
    const bool chained = aes.Mode == CipherMode::Cbc;
    Require(!chained || aes.Iv.size() == kAesBlockSize, "An AES IV must be 16 bytes long");
    switch (aes.Key.size()) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: throw CryptoError("An AES key must be 16, 24 or 32 bytes long");
    }
}

std::string TransformBlocks(const Aes& aes, std::string_view input, Direction direction) {
    const EVP_CIPHER* cipher = CipherOf(aes);
    Require(input.size() % kAesBlockSize == 0, "The data is not a whole number of AES blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int written = 0;
    Require(EVP_CipherInit_ex(context.get(), cipher, nullptr, In(aes.Key), In(aes.Iv), static_cast<int>(direction)) &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                EVP_CipherUpdate(context.get(), Out(output), &written, In(input), SizeOf(input)),
            "AES failed");
    return output;
}

// The library pads only by PKCS #7, and the two schemes differ in nothing but the filler.
std::string PaddingBytes(Padding padding, size_t count) {
    std::string bytes(count, padding == Padding::Pkcs7 ? static_cast<char>(count) : '\0');
    bytes.back() = static_cast<char>(count);
    return bytes;
}

}  // namespace

std::string Md5Hex(std::string_view data) { return DigestHex(EVP_md5(), data); }
std::string Sha1Hex(std::string_view data) { return DigestHex(EVP_sha1(), data); }
std::string Sha256Hex(std::string_view data) { return DigestHex(EVP_sha256(), data); }

std::string ToHex(std::string_view data) {
    std::string text;
    for (const char byte : data) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string ToBase64(std::string_view data) {
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(data), SizeOf(data));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr size_t kMaxFiller = 2;
    const std::string compact = Strings::Join(Strings::SplitAtAny(text, " \t\r\n"), "");
    const size_t digits = std::min(compact.find('='), compact.size());
    const size_t filler = compact.size() - digits;

    std::string data(compact.size() / 4 * 3, '\0');
    Require(compact.size() % 4 == 0 && filler <= kMaxFiller && compact.ends_with(std::string(filler, '=')) &&
                EVP_DecodeBlock(Out(data), In(compact), SizeOf(compact)) == SizeOf(data),
            "The text is not Base64");
    data.resize(data.size() - filler);
    return data;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "No secure random numbers");
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), SizeOf(password), In(salt), SizeOf(salt), iterations, EVP_sha1(),
                              SizeOf(key), Out(key)) == 1,
            "Key derivation failed");
    return key;
}

Aes Aes::FromPassPhrase(std::string_view passPhrase, std::string_view salt, Crypto::Padding padding) {
    constexpr int kIterations = 1000;
    constexpr size_t kKeySize = 32;
    const std::string derived = DeriveKey(passPhrase, salt, kIterations, kKeySize + kAesBlockSize);
    return {derived.substr(0, kKeySize), derived.substr(kKeySize), padding};
}

std::string Aes::Encrypt(std::string_view plain) const {
    std::string padded(plain);
    if (Padding != Padding::None) padded += PaddingBytes(Padding, kAesBlockSize - plain.size() % kAesBlockSize);
    return TransformBlocks(*this, padded, Direction::Encrypt);
}

std::string Aes::Decrypt(std::string_view cipher) const {
    std::string plain = TransformBlocks(*this, cipher, Direction::Decrypt);
    if (Padding == Padding::None) return plain;

    const size_t count = plain.empty() ? 0 : static_cast<unsigned char>(plain.back());
    Require(count >= 1 && count <= kAesBlockSize && plain.ends_with(PaddingBytes(Padding, count)),
            "Bad padding: the key is wrong or the data is damaged");
    plain.resize(plain.size() - count);
    return plain;
}

}  // namespace Crypto
