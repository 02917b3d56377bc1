/*
 * Checks the cipher against a published AES-128 vector in CBC mode, then round trips, then the
 * refusal of damaged messages and of a key of the wrong length.
 */
#include "engine/platform/Cipher.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

const std::string key = "0123456789abcdef";

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Cipher, MatchesTheNistVector) {
    Cipher cipher(Cipher::Direction::Encrypt, fromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                  fromHex("000102030405060708090a0b0c0d0e0f"));
    EXPECT_EQ(cipher.update(fromHex("6bc1bee22e409f96e93d7e117393172a")), fromHex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(Cipher, PadsAndUsesAFreshVectorEachTime) {
    for (const std::size_t length : {0u, 15u, 16u, 5000u}) {
        const std::string plain(length, 'a');
        const std::string sealed = Cipher::encrypt(key, plain);
        // 16 bytes of vector come on top of the padded text. Padding is added even to full blocks,
        // so 15 bytes give 32 in all and 16 give 48.
        EXPECT_EQ(sealed.size(), 16 + 16 * (length / 16 + 1));
        EXPECT_NE(sealed, Cipher::encrypt(key, plain));
        EXPECT_EQ(Cipher::decrypt(key, sealed), plain);
    }
}

TEST(Cipher, RefusesDamagedMessages) {
    std::string sealed = Cipher::encrypt(key, "text");
    for (const std::size_t length : {0u, 15u, 16u, 31u}) {
        EXPECT_THROW(Cipher::decrypt(key, sealed.substr(0, length)), CipherError) << length;
    }
    // Decryption XORs this byte of the vector into the last byte of the first block. For "text"
    // that is the padding count 12, which turns into 76, more than a block holds.
    sealed[15] ^= 0x40;
    EXPECT_THROW(Cipher::decrypt(key, sealed), CipherError);
    EXPECT_THROW(Cipher::encrypt("short", "text"), CipherError);
}

}  // namespace
}  // namespace vesper
