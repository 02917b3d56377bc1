#pragma once

#include <iostream>
#include <memory>
#include <string_view>

/// The cipher of the save files, over streams: a random initialisation vector, then AES-128-CBC with PKCS7 padding.
/// It keeps casual eyes off a save, and no more, since the key ships with the game. Failures throw `CipherError`.
namespace vesper::Encrypt {

namespace Definitions {

/// The build setting VESPERLOCK_SAVE_KEY.
std::string_view key();

}  // namespace Definitions

class IEncryptor {
public:
    virtual ~IEncryptor() = default;

    virtual void encrypt(std::istream& source, std::ostream& target) const = 0;
    virtual void decrypt(std::istream& source, std::ostream& target) const = 0;
};

class AesEncryptor final : public IEncryptor {
public:
    /// Any size but the key's fails when it is used.
    explicit AesEncryptor(int keyBits) : _keyBits(keyBits) {}

    int keyBits() const { return _keyBits; }
    void setKeyBits(int keyBits) { _keyBits = keyBits; }
    int keyBytes() const { return _keyBits / 8; }

    void encrypt(std::istream& source, std::ostream& target) const override;
    void decrypt(std::istream& source, std::ostream& target) const override;

private:
    int _keyBits;
};

/// A stream that reads, writes and seeks in another, which must outlive it.
class WrappedStream : public std::iostream {
public:
    explicit WrappedStream(std::ios& stream) : std::iostream(stream.rdbuf()), _stream(stream) {}

    std::ios& stream() const { return _stream; }

private:
    std::ios& _stream;
};

/// Encrypts what is written to it, or decrypts what is read from it.
class AesEncryptoStream final : public WrappedStream {
public:
    enum class Mode { Encrypt, Decrypt };

    /// Null for an unknown mode.
    static std::unique_ptr<AesEncryptoStream> create(std::ios& stream, Mode mode, int keyBits);

    /// Writes the initialisation vector to `stream`, or reads it from there.
    AesEncryptoStream(std::ios& stream, Mode mode, int keyBits);
    ~AesEncryptoStream() override;

    /// Writes the last block, without which an encrypted message is incomplete.
    void close();

private:
    class Buffer;
    std::unique_ptr<Buffer> _buffer;
};

namespace StreamExtensions {

void CopyTo(std::istream& source, std::ostream& target, size_t bufferSize);

}  // namespace StreamExtensions

}  // namespace vesper::Encrypt
