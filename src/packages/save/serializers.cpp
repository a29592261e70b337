/*
 * Encrypts save text with AES-256-CBC through OpenSSL and decrypts it again. Serialize puts a
 * fresh vector in front of the encrypted bytes and Deserialize splits it off there, so the key is
 * all that the two must share. Both go through RunCipher, which throws when a step fails.
 */
#include "packages/save/serializers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Brassweir::SaveSystem::Runtime::Serializer {
namespace {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key must have KEY_SIZE bytes and the vector BLOCK_SIZE: OpenSSL reads them through bare
// pointers and is told no length.
std::string RunCipher(Direction direction, std::string_view key, std::string_view vector, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds up to one block: 16 bytes of text become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(vector),
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), WritableBytes(output) + body, &tail);
    if (!done) {
        throw std::runtime_error(direction == Direction::Encrypt
                                     ? "The data could not be encrypted."
                                     : "The encrypted data is damaged, or the key is wrong.");
    }
    // The space reserved is an upper bound. For 19 bytes it is 35, of which 32 are filled.
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

} // namespace

AesBinarySerializer::AesBinarySerializer(std::string key) : _key(std::move(key)) {
    if (_key.size() != KEY_SIZE) throw std::invalid_argument("Key must be exactly 32 characters (256-bit).");
}

std::string AesBinarySerializer::Serialize(std::string_view data) const {
    std::string vector(BLOCK_SIZE, '\0');
    if (RAND_bytes(WritableBytes(vector), BLOCK_SIZE) != 1) throw std::runtime_error("No random bytes are available.");
    return vector + RunCipher(Direction::Encrypt, _key, vector, std::string(BYTE_ORDER_MARK).append(data));
}

std::string AesBinarySerializer::Deserialize(std::string_view binaryData) const {
    // Even for an empty text, Serialize pads the three bytes of the mark to one block, which with
    // the vector makes 32 bytes.
    if (binaryData.size() < 2 * BLOCK_SIZE) throw std::runtime_error("The encrypted data is too short.");
    std::string text =
        RunCipher(Direction::Decrypt, _key, binaryData.substr(0, BLOCK_SIZE), binaryData.substr(BLOCK_SIZE));
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

} // namespace Brassweir::SaveSystem::Runtime::Serializer
