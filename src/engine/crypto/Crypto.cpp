/*
 * Builds digests, text encodings, key derivation and AES on nettle, with binary data carried in
 * strings. `Encrypt` pads and then transforms, while `Decrypt` transforms and then checks and
 * strips the padding. Both go through `TransformBlocks`, which checks the sizes and picks the
 * nettle functions that fit the key. Nothing is kept between calls, and input that breaks a rule
 * ends in a CryptoError.
 */
#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <cerrno>

#include <fmt/core.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha1.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include "engine/text/Strings.h"

namespace Crypto {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const uint8_t* In(std::string_view data) { return reinterpret_cast<const uint8_t*>(data.data()); }
uint8_t* Out(std::string& data) { return reinterpret_cast<uint8_t*>(data.data()); }

void Require(bool condition, const char* message) {
    if (!condition) throw CryptoError(message);
}

template <typename Context, size_t kSize>
std::string DigestHex(std::string_view data, void (*init)(Context*), void (*update)(Context*, size_t, const uint8_t*),
                      void (*digest)(Context*, size_t, uint8_t*)) {
    // Hashes the whole input in one pass, in the order nettle needs: init, update, digest. The
    // output size asks for the full digest, so the 16 bytes of MD5 become 32 hex digits.
    Context context;
    init(&context);
    update(&context, data.size(), In(data));
    std::string bytes(kSize, '\0');
    digest(&context, bytes.size(), Out(bytes));
    return ToHex(bytes);
}

// nettle's CBC functions call the cipher through an untyped context pointer. This wrapper gives a
// typed block function that signature, so no function has to be called through a cast pointer.
template <typename Context, void (*kCrypt)(const Context*, size_t, uint8_t*, const uint8_t*)>
void CryptBlocks(const void* context, size_t size, uint8_t* to, const uint8_t* from) {
    kCrypt(static_cast<const Context*>(context), size, to, from);
}

/// The calls of one key size.
template <typename Context, void (*kEncryptKey)(Context*, const uint8_t*),
          void (*kDecryptKey)(Context*, const uint8_t*),
          void (*kEncrypt)(const Context*, size_t, uint8_t*, const uint8_t*),
          void (*kDecrypt)(const Context*, size_t, uint8_t*, const uint8_t*)>
std::string TransformWith(const Aes& aes, std::string_view input, Direction direction) {
    const bool encrypting = direction == Direction::Encrypt;
    Context context;
    (encrypting ? kEncryptKey : kDecryptKey)(&context, In(aes.Key));
    nettle_cipher_func* const blocks = encrypting ? CryptBlocks<Context, kEncrypt> : CryptBlocks<Context, kDecrypt>;

    std::string output(input.size(), '\0');
    // Without chaining, the cipher takes all blocks in one call, each on its own, and the IV goes
    // unused.
    if (aes.Mode != CipherMode::Cbc) {
        blocks(&context, input.size(), Out(output), In(input));
    } else {
        // nettle overwrites the IV buffer as it goes, so it gets a copy; `aes` is const and must
        // start the next call from the same IV.
        std::string chain = aes.Iv;
        (encrypting ? cbc_encrypt : cbc_decrypt)(&context, blocks, kAesBlockSize, Out(chain), input.size(), Out(output),
                                                 In(input));
    }
    return output;
}

std::string TransformBlocks(const Aes& aes, std::string_view input, Direction direction) {
    Require(aes.Mode != CipherMode::Cbc || aes.Iv.size() == kAesBlockSize, "An AES IV must be 16 bytes long");
    // Choosing the functions also checks the key: any size but 16, 24 or 32 throws here, before
    // the length of the data is looked at.
    const auto transform = [&]() -> std::string (*)(const Aes&, std::string_view, Direction) {
        switch (aes.Key.size()) {
            case AES128_KEY_SIZE:
                return TransformWith<aes128_ctx, aes128_set_encrypt_key, aes128_set_decrypt_key, aes128_encrypt,
                                     aes128_decrypt>;
            case AES192_KEY_SIZE:
                return TransformWith<aes192_ctx, aes192_set_encrypt_key, aes192_set_decrypt_key, aes192_encrypt,
                                     aes192_decrypt>;
            case AES256_KEY_SIZE:
                return TransformWith<aes256_ctx, aes256_set_encrypt_key, aes256_set_decrypt_key, aes256_encrypt,
                                     aes256_decrypt>;
            default: throw CryptoError("An AES key must be 16, 24 or 32 bytes long");
        }
    }();
    // The block functions take whole blocks only. Padded text always passes; unpadded text of 20
    // bytes stops here, and empty input counts as zero blocks.
    Require(input.size() % kAesBlockSize == 0, "The data is not a whole number of AES blocks");
    return transform(aes, input, direction);
}

// The two schemes differ in nothing but the filler.
std::string PaddingBytes(Padding padding, size_t count) {
    // Three bytes of padding are 03 03 03 in PKCS7 and 00 00 03 in ANSI X9.23. `count` must be at
    // least 1, since the last byte is then written.
    std::string bytes(count, padding == Padding::Pkcs7 ? static_cast<char>(count) : '\0');
    bytes.back() = static_cast<char>(count);
    return bytes;
}

}  // namespace

std::string Md5Hex(std::string_view data) {
    return DigestHex<md5_ctx, MD5_DIGEST_SIZE>(data, md5_init, md5_update, md5_digest);
}
std::string Sha1Hex(std::string_view data) {
    return DigestHex<sha1_ctx, SHA1_DIGEST_SIZE>(data, sha1_init, sha1_update, sha1_digest);
}
std::string Sha256Hex(std::string_view data) {
    return DigestHex<sha256_ctx, SHA256_DIGEST_SIZE>(data, sha256_init, sha256_update, sha256_digest);
}

std::string ToHex(std::string_view data) {
    std::string text;
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be taken as a
    // negative number.
    for (const char byte : data) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string ToBase64(std::string_view data) {
    // Four characters for every three bytes begun, filler included: 4 bytes make 8 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(text.data(), data.size(), In(data));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr size_t kMaxFiller = 2;
    std::string compact = Strings::Join(Strings::SplitAtAny(text, " \t\r\n"), "");
    // With no '=' the search gives npos, which the minimum turns into the full length, leaving a
    // filler of 0.
    const size_t digits = std::min(compact.find('='), compact.size());
    const size_t filler = compact.size() - digits;
    // Everything from the first '=' on must be '=' as well, so "TQ==" passes and "TQ=A" does not.
    Require(compact.size() % 4 == 0 && filler <= kMaxFiller && compact.ends_with(std::string(filler, '=')),
            "The text is not Base64");

    // The filler stands for zero bits, whatever bits the last digit leaves over.
    compact.replace(digits, filler, filler, 'A');
    std::string data(BASE64_DECODE_LENGTH(compact.size()), '\0');
    size_t size = data.size();
    base64_decode_ctx context;
    base64_decode_init(&context);
    // The decoder would skip other white space, which then leaves the data short.
    Require(base64_decode_update(&context, &size, Out(data), compact.size(), compact.c_str()) == 1 &&
                base64_decode_final(&context) == 1 && size == compact.size() / 4 * 3,
            "The text is not Base64");
    // Each 'A' put in for a '=' added one byte too many: "TQ==" is decoded as "TQAA" into 4D 00
    // 00, and dropping two bytes leaves 4D.
    data.resize(size - filler);
    return data;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < count;) {
        // getrandom may give fewer bytes than asked for or be interrupted by a signal, so the loop
        // carries on from `filled`. Any other failure throws, and a partly filled string is never
        // returned.
        const ssize_t drawn = getrandom(bytes.data() + filled, count - filled, 0);
        if (drawn < 0 && errno == EINTR) continue;
        Require(drawn > 0, "No secure random numbers");
        filled += static_cast<size_t>(drawn);
    }
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t size) {
    // Tested while still signed, because a negative count would turn into a huge number of rounds
    // in the cast below.
    Require(iterations > 0, "Key derivation failed");
    std::string key(size, '\0');
    if (key.empty()) return key;
    pbkdf2_hmac_sha1(password.size(), In(password), static_cast<unsigned>(iterations), salt.size(), In(salt),
                     key.size(), Out(key));
    return key;
}

Aes Aes::FromPassPhrase(std::string_view passPhrase, std::string_view salt, Crypto::Padding padding) {
    constexpr int kIterations = 1000;
    constexpr size_t kKeySize = 32;
    // One derivation gives 48 bytes, 32 for the key and 16 for the IV, so the same pass phrase and
    // salt lead to the same pair again. The mode stays at its default, CBC.
    const std::string derived = DeriveKey(passPhrase, salt, kIterations, kKeySize + kAesBlockSize);
    return {derived.substr(0, kKeySize), derived.substr(kKeySize), padding};
}

std::string Aes::Encrypt(std::string_view plain) const {
    std::string padded(plain);
    // Adds 1 to 16 bytes: 20 bytes of text gain 12, and 16 gain a whole block, because `Decrypt`
    // needs a count in the last byte. With `Padding::None` the caller must bring whole blocks.
    if (Padding != Padding::None) padded += PaddingBytes(Padding, kAesBlockSize - plain.size() % kAesBlockSize);
    return TransformBlocks(*this, padded, Direction::Encrypt);
}

std::string Aes::Decrypt(std::string_view cipher) const {
    std::string plain = TransformBlocks(*this, cipher, Direction::Decrypt);
    if (Padding == Padding::None) return plain;

    // Empty data has no last byte to read; its count of 0 then fails the check below.
    const size_t count = plain.empty() ? 0 : static_cast<unsigned char>(plain.back());
    // The range is tested first, since `PaddingBytes` can't take 0. The comparison then covers all
    // the filler bytes and not just the last.
    Require(count >= 1 && count <= kAesBlockSize && plain.ends_with(PaddingBytes(Padding, count)),
            "Bad padding: the key is wrong or the data is damaged");
    plain.resize(plain.size() - count);
    return plain;
}

}  // namespace Crypto
