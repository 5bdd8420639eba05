#pragma once

#include <functional>

#include "engine/crypto/Crypto.h"

/// AES between plain texts and Base64, with a key and an IV that are texts too. Throws CryptoError.
struct AESTool {
    std::string Key;
    std::string IV;
    Crypto::CipherMode Model;
    Crypto::Padding Padding;

    std::string Decipher(std::string_view text) const { return GetCrypto(false)(Crypto::FromBase64(text)); }
    std::string Encrypt(std::string_view text) const { return Crypto::ToBase64(GetCrypto(true)(text)); }

    std::function<std::string(std::string_view)> GetCrypto(bool encrypt) const {
        return std::bind_front(encrypt ? &Crypto::Aes::Encrypt : &Crypto::Aes::Decrypt,
                               Crypto::Aes{Key, IV, Padding, Model});
    }
};
