/*
 * Turns a text into the lowercase hexadecimal spelling of its digest. The overload that takes a
 * type builds the matching HashAlgorithm and hands its address to the pointer overload, which gets
 * the raw bytes from OpenSSL and spells them out.
 */
#include "game/secret_files/string_hash_utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

std::vector<unsigned char> HashAlgorithm::ComputeHash(std::string_view bytes) const {
    // The buffer starts at the size of OpenSSL's longest digest and is cut to the reported size
    // afterwards: SHA256 keeps 32 bytes.
    std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
    std::size_t size = 0;
    if (!EVP_Q_digest(nullptr, name.c_str(), nullptr, bytes.data(), bytes.size(), digest.data(), &size))
        throw std::runtime_error("The digest " + name + " is not available.");
    digest.resize(size);
    return digest;
}

std::string StringHashUtility::Hash(std::string_view input, HashAlgorithmType algorithmType) {
    const HashAlgorithm algorithm = CreateAlgorithm(algorithmType);
    return Hash(input, &algorithm);
}

std::string StringHashUtility::Hash(std::string_view input, const HashAlgorithm* algorithm) {
    // Comes before the null check, so an empty text never throws, even without an algorithm.
    if (input.empty()) return {};
    if (!algorithm) throw std::invalid_argument("Missing argument: algorithm");
    return BytesToHex(algorithm->ComputeHash(input));
}

HashAlgorithm StringHashUtility::CreateAlgorithm(HashAlgorithmType type) {
    switch (type) {
        case HashAlgorithmType::SHA384: return HashAlgorithm("SHA384");
        case HashAlgorithmType::SHA512: return HashAlgorithm("SHA512");
        case HashAlgorithmType::MD5: return HashAlgorithm("MD5");
        default: return HashAlgorithm("SHA256");
    }
}

std::string StringHashUtility::BytesToHex(std::span<const unsigned char> bytes) {
    // Two digits for each byte, leading zero included: 10 becomes 0a, and 32 bytes become 64
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}
