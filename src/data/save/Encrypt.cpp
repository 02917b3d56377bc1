/*
 * Encrypts and decrypts streams in chunks, so that a file need not be in memory at once. The
 * constructor of `AesEncryptoStream` writes or reads the initialisation vector, then puts `Buffer`
 * between the caller and the wrapped stream, so that what passes goes through the cipher. Writing
 * must end with `close`; reading finishes the cipher by itself when the source runs out.
 */
#include "data/save/Encrypt.h"

#include "BuildSettings.h"
#include "engine/platform/Cipher.h"

namespace vesper::Encrypt {
namespace {

constexpr size_t chunkBytes = 1024;

// A result shorter than `count` is cut to size, and an empty one means the end of the source.
std::string readUpTo(std::streambuf& source, size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(static_cast<size_t>(source.sgetn(bytes.data(), std::ssize(bytes))));
    return bytes;
}

void writeAll(std::streambuf& target, std::string_view bytes) {
    if (target.sputn(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) throw CipherError("The stream is full");
}

}  // namespace

class AesEncryptoStream::Buffer final : public std::streambuf {
public:
    Buffer(std::streambuf& inner, Cipher::Direction direction, std::string_view iv)
        : _inner(inner), _direction(direction), _cipher(direction, Definitions::key(), iv) {}

    // Does nothing when decrypting or already closed. `_finished` is set first, so that the cipher
    // is not finished twice even if this throws.
    void close() {
        if (!isOpenTo(Cipher::Direction::Encrypt)) return;
        _finished = true;
        writeAll(_inner, _cipher.finish());
    }

private:
    bool isOpenTo(Cipher::Direction direction) const { return !_finished && _direction == direction; }

    // After `close` this takes no bytes, which `writeAll` turns into a `CipherError`.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        if (!isOpenTo(Cipher::Direction::Encrypt)) return 0;
        writeAll(_inner, _cipher.update({bytes, static_cast<size_t>(count)}));
        return count;
    }

    int_type overflow(int_type next) override {
        const char byte = traits_type::to_char_type(next);
        return next == traits_type::eof() || xsputn(&byte, 1) == 1 ? traits_type::not_eof(next) : traits_type::eof();
    }

    int_type underflow() override {
        // The cipher may give nothing for a chunk, so reading goes on until there is plain text or
        // the source ends. An empty chunk calls for `finish`, which may still yield the last
        // bytes.
        while (isOpenTo(Cipher::Direction::Decrypt)) {
            const std::string chunk = readUpTo(_inner, chunkBytes);
            _finished = chunk.empty();
            _plain = _finished ? _cipher.finish() : _cipher.update(chunk);
            setg(_plain.data(), _plain.data(), _plain.data() + _plain.size());
            // The conversion keeps a byte 0xFF apart from the end: it becomes 255, not `eof`.
            if (!_plain.empty()) return traits_type::to_int_type(_plain.front());
        }
        return traits_type::eof();
    }

    std::streambuf& _inner;
    Cipher::Direction _direction;
    Cipher _cipher;
    std::string _plain;
    bool _finished = false;
};

std::string_view Definitions::key() {
    return build::saveKey;
}

void AesEncryptor::encrypt(std::istream& source, std::ostream& target) const {
    AesEncryptoStream encrypting(target, AesEncryptoStream::Mode::Encrypt, _keyBits);
    StreamExtensions::CopyTo(source, encrypting, chunkBytes);
    // Adds the padded last block: a 16-byte source becomes 16 bytes of vector and 32 of cipher
    // text.
    encrypting.close();
}

// Plain text reaches `target` before the last block is checked, so it counts only once this
// returns.
void AesEncryptor::decrypt(std::istream& source, std::ostream& target) const {
    AesEncryptoStream decrypting(source, AesEncryptoStream::Mode::Decrypt, _keyBits);
    StreamExtensions::CopyTo(decrypting, target, chunkBytes);
}

std::unique_ptr<AesEncryptoStream> AesEncryptoStream::create(std::ios& stream, Mode mode, int keyBits) {
    if (mode != Mode::Encrypt && mode != Mode::Decrypt) return nullptr;
    return std::make_unique<AesEncryptoStream>(stream, mode, keyBits);
}

AesEncryptoStream::AesEncryptoStream(std::ios& stream, Mode mode, int keyBits) : WrappedStream(stream) {
    // Comes before anything is written or read: a key of 16 bytes accepts only 128.
    if (keyBits != std::ssize(Definitions::key()) * 8) throw CipherError("The key is not of that size");
    std::streambuf& inner = *stream.rdbuf();
    if (mode == Mode::Encrypt) {
        const std::string iv = Cipher::randomIv();
        writeAll(inner, iv);
        _buffer = std::make_unique<Buffer>(inner, Cipher::Direction::Encrypt, iv);
    } else {
        _buffer = std::make_unique<Buffer>(inner, Cipher::Direction::Decrypt, readUpTo(inner, Cipher::blockBytes));
    }
    rdbuf(_buffer.get());
    // A stream would otherwise swallow what the cipher throws.
    exceptions(badbit);
}

AesEncryptoStream::~AesEncryptoStream() = default;

void AesEncryptoStream::close() {
    _buffer->close();
}

// Works on the buffers, past the streams' own state flags, so what a buffer throws reaches the
// caller directly.
void StreamExtensions::CopyTo(std::istream& source, std::ostream& target, size_t bufferSize) {
    while (true) {
        const std::string chunk = readUpTo(*source.rdbuf(), bufferSize);
        if (chunk.empty()) return;
        writeAll(*target.rdbuf(), chunk);
    }
}

}  // namespace vesper::Encrypt
