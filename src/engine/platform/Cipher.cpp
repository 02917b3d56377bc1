/*
 * Wraps OpenSSL's AES-128-CBC and turns its failures into `CipherError`. `encrypt` and `decrypt`
 * pass a whole message through `transform`, which constructs a `Cipher`, feeds it once and
 * finishes it. The initialisation vector travels as the first 16 bytes of the message, where
 * `decrypt` splits it off.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace vesper {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void require(bool holds, const char* otherwise) {
    if (!holds) throw CipherError(otherwise);
}

std::string transform(Cipher::Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
    Cipher cipher(direction, key, iv);
    std::string output = cipher.update(input);
    output += cipher.finish();
    return output;
}

}  // namespace

struct Cipher::Context {
    // The deleter frees the OpenSSL state even when the `Cipher` constructor throws after creating
    // it.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> state{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
};

std::string Cipher::randomIv() {
    std::string iv(blockBytes, '\0');
    require(RAND_bytes(writableBytesOf(iv), static_cast<int>(blockBytes)) == 1, "No random bytes are available");
    return iv;
}

std::string Cipher::encrypt(std::string_view key, std::string_view plain) {
    const std::string iv = randomIv();
    return iv + transform(Direction::Encrypt, key, iv, plain);
}

std::string Cipher::decrypt(std::string_view key, std::string_view ivAndCiphertext) {
    // Exactly 16 bytes pass here but fail in `finish`, since even an empty text encrypts to one
    // block of padding.
    require(ivAndCiphertext.size() >= blockBytes, "The message is shorter than an initialisation vector");
    return transform(Direction::Decrypt, key, ivAndCiphertext.substr(0, blockBytes),
                     ivAndCiphertext.substr(blockBytes));
}

Cipher::Cipher(Direction direction, std::string_view key, std::string_view iv) : _context(std::make_unique<Context>()) {
    // OpenSSL takes both as bare pointers and reads 16 bytes from each, so the lengths must be
    // checked first.
    require(key.size() == blockBytes && iv.size() == blockBytes, "Keys and initialisation vectors have 16 bytes");
    EVP_CIPHER_CTX* state = _context->state.get();
    const int encrypts = direction == Direction::Encrypt ? 1 : 0;
    require(state && EVP_CipherInit_ex(state, EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(iv), encrypts) == 1,
            "AES is not available");
}

// Defined here because destroying the `unique_ptr` needs the complete `Context`.
Cipher::~Cipher() = default;

std::string Cipher::update(std::string_view piece) {
    require(piece.size() <= INT_MAX - blockBytes, "The message is too long");
    // A call can also release bytes held from earlier pieces: when encrypting 20 bytes and then
    // 12, each call gives 16, so the second needs more room than its input.
    std::string output(piece.size() + blockBytes, '\0');
    int length = 0;
    const int status = EVP_CipherUpdate(_context->state.get(), writableBytesOf(output), &length, bytesOf(piece),
                                        static_cast<int>(piece.size()));
    require(status == 1, "The cipher failed");
    output.resize(static_cast<std::size_t>(length));
    return output;
}

std::string Cipher::finish() {
    std::string output(blockBytes, '\0');
    int length = 0;
    require(EVP_CipherFinal_ex(_context->state.get(), writableBytesOf(output), &length) == 1,
            "The message is truncated or its padding is damaged");
    output.resize(static_cast<std::size_t>(length));
    return output;
}

}  // namespace vesper
