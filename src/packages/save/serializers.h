#pragma once

#include <string>
#include <string_view>

namespace Brassweir::SaveSystem::Runtime::Serializer {

/// Turns text into stored bytes and back, on any thread.
class ISaveSerializer {
public:
    virtual ~ISaveSerializer() = default;

    virtual std::string Serialize(std::string_view data) const = 0;
    virtual std::string Deserialize(std::string_view data) const = 0;
};

/// UTF-8 with no byte-order mark.
class RawSerializer : public ISaveSerializer {
public:
    std::string Serialize(std::string_view data) const override { return std::string(data); }
    std::string Deserialize(std::string_view data) const override { return std::string(data); }
};

/// A random initialisation vector, then the text behind a byte-order mark in AES-256-CBC with PKCS#7 padding.
class AesBinarySerializer : public ISaveSerializer {
public:
    /// Throws std::invalid_argument unless the key has 32 bytes.
    explicit AesBinarySerializer(std::string key);

    std::string Serialize(std::string_view data) const override;
    /// Throws std::runtime_error for input that is too short or badly padded.
    std::string Deserialize(std::string_view binaryData) const override;

private:
    const std::string _key;
};

} // namespace Brassweir::SaveSystem::Runtime::Serializer
