#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/localization/localized_string.h"
#include "engine/render/picture.h"

/// A content file kept as its text. In data: its path.
struct TextAsset {
    std::string Path;
    std::string Text;

    /// Without folder and extension.
    std::string Name() const;
};

void FromData(const Data& data, TextAsset& asset);

/// One bonus puzzle. It holds digests of the code that opens it, never the code.
struct SecretFileModel {
    static constexpr std::string_view DisplayNameEntryKey = "case_name";

    /// Its own file's, without folder and extension.
    std::string name;
    bool isAvailable = true;
    /// SHA-256 of the code as it is written. A file without it is open from the start.
    std::string unlockKeyHashed;
    /// SHA-256 of the code in lower case, if any letter case will do.
    std::string unlockKeyHashedCaseInsensitive;
    std::optional<TextAsset> levelFile;
    std::optional<TextAsset> localizationFile;
    Sprite icon;
    int difficulty = 1;

    void Read(const Data& data);

    /// What stands for the file in the saved progress.
    std::string GetKey() const { return unlockKeyHashed.empty() ? GetKeylessSecretFileKey() : unlockKeyHashed; }
    std::string GetKeylessSecretFileKey() const { return "__keyless__" + name; }
    /// Of the save that holds its unfinished table. There must be a level file.
    std::string GetFileName() const { return levelFile.value().Name() + ".json"; }
    std::string GetLocalizationNamespace() const { return localizationFile ? localizationFile->Name() : ""; }

    static std::string DisplayNameTableKey(std::string_view localizationNamespace);
    static LocalizedString GetDisplayNameLocalizedString(std::string_view localizationNamespace,
                                                         std::string_view tableCollectionName);
    /// Its name in the gallery's table.
    LocalizedString DisplayName() const;
};
