/*
 * Checks digests, key derivation, AES, Base64 and compression against published results and by
 * round trips. Known answers come first, because a round trip alone would also pass if both
 * directions shared one mistake. Each group then feeds in malformed input and expects the error
 * type of its own library, CryptoError or CompressionError. Binary values are written as hex, with
 * ToHex for results and the local Bytes helper for input.
 */
#include <cstring>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/compression/Compression.h"
#include "engine/crypto/Crypto.h"

namespace {

using namespace Crypto;

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two rounds of PBKDF2 with SHA-1, asking for 20 bytes, which is the length of one SHA-1
    // digest.
    EXPECT_EQ(ToHex(DeriveKey("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    const std::string zeros(16, '\0');
    EXPECT_EQ(ToHex(Aes{zeros, zeros, Padding::None}.Encrypt(zeros)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
}

// Turns each pair of hex digits into one byte, so "0f10" gives 15 and 16. A single digit left at
// the end is not read.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

TEST(Crypto, DigestsMatchTheStandardsVectors) {
    // Eighty bytes are more than one 64-byte block, so the digest has to carry its state on.
    const std::string eighty = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    // These 56 letters fit one block, but the closing bit and the 8-byte length need 9 bytes more,
    // and 65 spill into a second block.
    const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // A million bytes are exactly 15,625 blocks, so the padding gets a block to itself.
    const std::string million(1'000'000, 'a');
    // The first entry sets the type for the whole list, so it is spelled out with std::string and
    // the others convert to it.
    for (const auto& [data, md5] : {std::pair{std::string(), "d41d8cd98f00b204e9800998ecf8427e"},
                                    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                                    {eighty, "57edf4a22be3c955ac49da2e2107b67a"}}) {
        EXPECT_EQ(Md5Hex(data), md5) << data;
    }
    for (const auto& [data, sha1, sha256] :
         {std::tuple{std::string(), "da39a3ee5e6b4b0d3255bfef95601890afd80709",
                     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
          {twoBlocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
           "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
          {million, "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
           "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}}) {
        // A failure prints the size, since the data may be a million letters.
        EXPECT_EQ(Sha1Hex(data), sha1) << data.size();
        EXPECT_EQ(Sha256Hex(data), sha256) << data.size();
    }
}

TEST(Crypto, KeysAreDerivedAsTheStandardsVectorsAndOnlyFromSomeRounds) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside "pass\0word"; as a plain C string it would end after
    // "pass".
    for (const auto& [password, salt, iterations, key] :
         {std::tuple{"password"s, "salt"s, 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
          {"password"s, "salt"s, 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
          {"passwordPASSWORDpassword"s, "saltSALTsaltSALTsaltSALTsaltSALTsalt"s, 4096,
           "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
          {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"}}) {
        // Two hex digits make a byte, so the expected text also sets the length asked for. The
        // 50-digit key is 25 bytes, more than one 20-byte SHA-1 output, and so needs a second
        // block; the 16-byte one uses part of a block.
        EXPECT_EQ(ToHex(DeriveKey(password, salt, iterations, std::strlen(key) / 2)), key) << iterations;
    }
    // A length of zero is a valid request, while a round count below 1 is refused.
    EXPECT_EQ(DeriveKey("password", "salt", 1, 0), "");
    for (const int rounds : {0, -1}) EXPECT_THROW(DeriveKey("password", "salt", rounds, 20), CryptoError);
}

TEST(Crypto, AesMatchesTheStandardsVectorsInBothModes) {
    // Four blocks of 16 bytes: whole blocks need no padding, and the later ones show whether
    // chaining carries on past the first.
    const std::string plain = Bytes(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string key128 = Bytes("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string key192 = Bytes("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const std::string key256 = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    for (const auto& [aes, cipher] : {
             std::pair{Aes{key128, iv, Padding::None},
                       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
             {Aes{key192, iv, Padding::None},
              "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
              "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
             {Aes{key256, iv, Padding::None},
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
             {Aes{key128, "", Padding::None, CipherMode::Ecb},
              "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
              "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
             {Aes{key256, "", Padding::None, CipherMode::Ecb},
              "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
              "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
         }) {
        EXPECT_EQ(ToHex(aes.Encrypt(plain)), cipher) << aes.Key.size() << static_cast<int>(aes.Mode);
        // Decrypts the published bytes, not the output of Encrypt, so a mistake made in both
        // directions can't cancel out.
        EXPECT_EQ(aes.Decrypt(Bytes(cipher)), plain);
    }
    // FIPS-197's examples, one block of each key size.
    const std::string block = Bytes("00112233445566778899aabbccddeeff");
    const std::string counting = Bytes("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // The first 16, 24 or 32 counting bytes serve as the key.
    for (const auto& [size, cipher] : {std::pair{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                       {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                       {32, "8ea2b7ca516745bfeafc49904b496089"}}) {
        EXPECT_EQ(ToHex(Aes{counting.substr(0, size), "", Padding::None, CipherMode::Ecb}.Encrypt(block)), cipher);
    }
}

TEST(Crypto, RandomBytesAreFreshEachTime) {
    EXPECT_EQ(RandomBytes(0), "");
    EXPECT_EQ(RandomBytes(100'000).size(), 100'000u);
    // Two honest draws of 32 bytes would match once in 2^256 times.
    EXPECT_NE(RandomBytes(32), RandomBytes(32));
}

TEST(Crypto, Base64RoundTripsAndRefusesOtherText) {
    // The lengths cover two, one and no filler characters, and the bytes of 0xFB and 0xFF bring
    // out '+' and '/'.
    for (const auto& [data, text] : {std::pair{"", ""},
                                     {"f", "Zg=="},
                                     {"fo", "Zm8="},
                                     {"foo\xFF", "Zm9v/w=="},
                                     {"foobar", "Zm9vYmFy"},
                                     {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(ToBase64(data), text);
        // A line break at the end is allowed.
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), data);
    }
    // The bits that the filler leaves over are not looked at.
    EXPECT_EQ(FromBase64("Zh=="), "f");
    // Missing or excess filler, text after filler, a foreign character, the '-' of the URL
    // alphabet, and form feed and vertical tab, which are not skipped as a line break is.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z*8=", "Zm-v", "Zm9v\fZm9v", "\vZm9"})
        EXPECT_THROW(FromBase64(bad), CryptoError) << bad;
}

TEST(Crypto, PaddingIsAddedAndChecked) {
    const std::string key(32, 'k'), iv(16, 'i'), plain(13, 'p');
    const Aes raw{key, iv, Padding::None}, pkcs{key, iv, Padding::Pkcs7}, ansi{key, iv, Padding::AnsiX923};
    // Thirteen bytes need three more to fill a block. PKCS#7 writes the count in each of them,
    // X9.23 writes zeros and puts the count last. Decrypting without padding leaves them visible.
    EXPECT_EQ(raw.Decrypt(pkcs.Encrypt(plain)), plain + "\3\3\3");
    // The length is given because a C string would end at the first zero.
    EXPECT_EQ(raw.Decrypt(ansi.Encrypt(plain)), plain + std::string("\0\0\3", 3));
    // Empty text still becomes a block of padding, since decrypting no bytes at all is refused
    // below.
    EXPECT_EQ(ansi.Decrypt(ansi.Encrypt("")), "");

    // Threes where X9.23 wants zeros, no data, and 17 bytes, which are not a whole number of
    // blocks.
    for (const std::string& bad : {pkcs.Encrypt(plain), std::string(), std::string(17, 'x')}) {
        EXPECT_THROW(ansi.Decrypt(bad), CryptoError);
    }
    // AES takes keys of 16, 24 or 32 bytes and a vector of one block, so five letters fit neither.
    EXPECT_THROW((Aes{"short", iv}.Encrypt(plain)), CryptoError);
    EXPECT_THROW((Aes{key, "short"}.Encrypt(plain)), CryptoError);
}

TEST(Compression, RoundTripsAndRefusesDamage) {
    using namespace Compression;
    // The random half can hardly be packed and the repeated half packs to almost nothing, so both
    // cases are in one round trip.
    const std::string data = RandomBytes(40'000) + std::string(40'000, 'a');
    EXPECT_EQ(Gunzip(Gzip(data)), data);
    EXPECT_EQ(Inflate(Deflate(data)), data);
    EXPECT_EQ(Inflate(Deflate("")), "");
    EXPECT_TRUE(Gzip(data).starts_with("\x1F\x8B"));

    // Gzip data has a different wrapper from what Deflate writes, and Inflate must not accept it.
    EXPECT_THROW(Inflate(Gzip(data)), CompressionError);
    // The random 40,000 bytes do not shrink, so a cut at 20,000 falls inside the data.
    EXPECT_THROW(Gunzip(Gzip(data).substr(0, 20'000)), CompressionError);
    EXPECT_THROW(Bunzip2("BZh9"), CompressionError);
    // Zeros pack very small, so the input is harmless in size, yet it unpacks to one byte over the
    // limit.
    EXPECT_THROW(Inflate(Deflate(std::string(kMaxUnpackedSize + 1, 0), 1)), CompressionError);
}

}  // namespace
