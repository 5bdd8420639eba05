#include <gtest/gtest.h>

#include "engine/compression/Compression.h"
#include "engine/crypto/Crypto.h"

namespace {

using namespace Crypto;

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(DeriveKey("password", "salt", 2, 20)), "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    const std::string zeros(16, '\0');
    EXPECT_EQ(ToHex(Aes{zeros, zeros, Padding::None}.Encrypt(zeros)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
}

TEST(Crypto, Base64RoundTripsAndRefusesOtherText) {
    for (const auto& [data, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
        EXPECT_EQ(ToBase64(data), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), data);
    }
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z*8="})
        EXPECT_THROW(FromBase64(bad), CryptoError) << bad;
}

TEST(Crypto, PaddingIsAddedAndChecked) {
    const std::string key(32, 'k'), iv(16, 'i'), plain(13, 'p');
    const Aes raw{key, iv, Padding::None}, pkcs{key, iv, Padding::Pkcs7}, ansi{key, iv, Padding::AnsiX923};
    EXPECT_EQ(raw.Decrypt(pkcs.Encrypt(plain)), plain + "\3\3\3");
    EXPECT_EQ(raw.Decrypt(ansi.Encrypt(plain)), plain + std::string("\0\0\3", 3));
    EXPECT_EQ(ansi.Decrypt(ansi.Encrypt("")), "");

    for (const std::string& bad : {pkcs.Encrypt(plain), std::string(), std::string(17, 'x')}) {
        EXPECT_THROW(ansi.Decrypt(bad), CryptoError);
    }
    EXPECT_THROW((Aes{"short", iv}.Encrypt(plain)), CryptoError);
    EXPECT_THROW((Aes{key, "short"}.Encrypt(plain)), CryptoError);
}

TEST(Compression, RoundTripsAndRefusesDamage) {
    using namespace Compression;
    const std::string data = RandomBytes(40'000) + std::string(40'000, 'a');
    EXPECT_EQ(Gunzip(Gzip(data)), data);
    EXPECT_EQ(Inflate(Deflate(data)), data);
    EXPECT_EQ(Inflate(Deflate("")), "");
    EXPECT_TRUE(Gzip(data).starts_with("\x1F\x8B"));

    EXPECT_THROW(Inflate(Gzip(data)), CompressionError);
    EXPECT_THROW(Gunzip(Gzip(data).substr(0, 20'000)), CompressionError);
    EXPECT_THROW(Bunzip2("BZh9"), CompressionError);
    EXPECT_THROW(Inflate(Deflate(std::string(kMaxUnpackedSize + 1, 0), 1)), CompressionError);
}

}  // namespace
