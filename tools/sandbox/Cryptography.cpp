/*
 * Wraps OpenSSL for the sandbox's signatures, page scripts and order numbers. Digests and random
 * digits come out as hexadecimal text, but EncryptAes returns raw bytes, which a caller has to
 * encode before putting them into JSON. A failure in a digest, the cipher or the random generator
 * is thrown by Require.
 */
#include "sandbox/Cryptography.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Sandbox {
namespace {

using Bytes = std::vector<unsigned char>;

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenSSL refused an operation");
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    Bytes digest(EVP_MD_get_size(kind));
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr));
    return Hex(digest);
}

// The key's length alone picks the variant.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    }
}

}  // namespace

std::string Base64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, and one more for the zero that
    // EVP_EncodeBlock appends: 4 bytes need 6 / 3 * 4 + 1 = 9. The length it returns leaves that
    // zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), Unsigned(bytes), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

// `iv` must hold at least 16 bytes, since OpenSSL gets a bare pointer and no length.
std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32.
    Bytes cipher(plain.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    Require(EVP_EncryptInit_ex(context.get(), CipherFor(key), nullptr, Unsigned(key), Unsigned(iv)));
    Require(EVP_EncryptUpdate(context.get(), cipher.data(), &body, Unsigned(plain), static_cast<int>(plain.size())));
    Require(EVP_EncryptFinal_ex(context.get(), cipher.data() + body, &tail));
    return {cipher.begin(), cipher.begin() + body + tail};
}

std::string RandomHex(size_t digits) {
    // Rounds up for an odd count: 5 digits take 3 bytes, and the sixth digit is cut off.
    Bytes bytes((digits + 1) / 2);
    // RAND_bytes can also return -1, which would pass for true without the comparison.
    Require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
    return Hex(bytes).substr(0, digits);
}

}  // namespace Sandbox
