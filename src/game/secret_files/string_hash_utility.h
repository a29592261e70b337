#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One digest function, by OpenSSL's name for it.
class HashAlgorithm {
public:
    explicit HashAlgorithm(std::string name) : name(std::move(name)) {}

    std::vector<unsigned char> ComputeHash(std::string_view bytes) const;

private:
    std::string name;
};

/// Digests of texts, in lowercase hexadecimal. The empty text's is empty.
class StringHashUtility {
public:
    enum class HashAlgorithmType { SHA256, SHA384, SHA512, MD5 };

    static inline HashAlgorithmType DefaultAlgorithm = HashAlgorithmType::SHA256;

    static std::string Hash(std::string_view input) { return Hash(input, DefaultAlgorithm); }
    static std::string Hash(std::string_view input, HashAlgorithmType algorithmType);
    /// Throws std::invalid_argument when there is something to hash and no algorithm.
    static std::string Hash(std::string_view input, const HashAlgorithm* algorithm);
    static HashAlgorithm CreateAlgorithm(HashAlgorithmType type);

private:
    static std::string BytesToHex(std::span<const unsigned char> bytes);
};
