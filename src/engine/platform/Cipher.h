#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vesper {

/// A key or vector of the wrong length, a truncated message or damaged padding.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS7 padding, over bytes held in strings. An object transforms one message piece by
/// piece; `encrypt` and `decrypt` do a whole one. Failures throw `CipherError`.
class Cipher {
public:
    enum class Direction { Encrypt, Decrypt };

    /// The length of a key, of an initialisation vector and of a block.
    static constexpr std::size_t blockBytes = 16;

    /// From the system's secure source, never from the game's seeded one.
    static std::string randomIv();

    /// A fresh initialisation vector followed by the ciphertext.
    static std::string encrypt(std::string_view key, std::string_view plain);
    /// Undoes `encrypt`.
    static std::string decrypt(std::string_view key, std::string_view ivAndCiphertext);

    Cipher(Direction direction, std::string_view key, std::string_view iv);
    ~Cipher();

    /// The output that this piece completes, which may be none.
    std::string update(std::string_view piece);
    /// The last of the output: adds, or checks and strips, the padding.
    std::string finish();

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

}  // namespace vesper
