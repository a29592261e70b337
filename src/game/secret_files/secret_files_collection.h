#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/secret_files/secret_file_model.h"

/// All the secret files in their order, and which of them a code opens.
class SecretFilesCollection {
public:
    /// Loads content/secret_files/, ordered by the number in each name: SecretFile_07.
    void InitializeSecretFilesCollection();
    /// Available or not.
    const std::vector<Asset<SecretFileModel>>& Entries() const { return entries; }
    /// Of the available files.
    int GetCount() const;

    /// The available file that takes the code as it is typed, or else in any letter case. None for a wrong code.
    Asset<SecretFileModel> TryGetSecretFileByCode(std::string_view code) const;
    /// By the digest of the exact code.
    Asset<SecretFileModel> GetSecretFile(std::string_view key) const;
    bool TryGetSecretFile(std::string_view key, Asset<SecretFileModel>& model) const;

private:
    /// By digest, in lower case.
    using Lookup = std::unordered_map<std::string, Asset<SecretFileModel>>;

    void BuildLookup();

    std::vector<Asset<SecretFileModel>> entries;
    Lookup _lookup;
    Lookup _lookupCaseInsensitive;
};
