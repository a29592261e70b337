/*
 * Fills the record of a bonus puzzle from its data and derives names from file paths. A text asset
 * is loaded as soon as its path is read, and the display name is built on demand as a key into a
 * localization table.
 */
#include "game/secret_files/secret_file_model.h"

#include "engine/core/content.h"
#include "game/secret_files/secret_files_table_providers.h"

// Only the last extension goes: "a/case.one.json" gives "case.one".
std::string TextAsset::Name() const {
    return std::filesystem::path(Path).stem().string();
}

void FromData(const Data& data, TextAsset& asset) {
    asset.Path = data.As<std::string>();
    // Checked before the read, so that the failure names the missing path.
    if (!Content::Exists(asset.Path)) data.Fail("there is no file " + asset.Path);
    asset.Text = Content::ReadText(asset.Path);
}

void SecretFileModel::Read(const Data& data) {
    // The name comes from the data file itself, so renaming that file changes its place in the
    // collection and, for a puzzle without a digest, its key in the saved progress.
    name = std::filesystem::path(data.File()).stem().string();
    data.Read("isAvailable", isAvailable);
    data.Read("unlockKeyHashed", unlockKeyHashed);
    data.Read("unlockKeyHashedCaseInsensitive", unlockKeyHashedCaseInsensitive);
    data.Read("levelFile", levelFile);
    data.Read("localizationFile", localizationFile);
    data.Read("icon", icon);
    data.Read("difficulty", difficulty);
}

std::string SecretFileModel::DisplayNameTableKey(std::string_view localizationNamespace) {
    return SecretFilesTableProvider::BuildNamespacedKey(localizationNamespace, DisplayNameEntryKey);
}

LocalizedString SecretFileModel::GetDisplayNameLocalizedString(std::string_view localizationNamespace,
                                                               std::string_view tableCollectionName) {
    return {std::string(tableCollectionName), DisplayNameTableKey(localizationNamespace)};
}

LocalizedString SecretFileModel::DisplayName() const {
    return GetDisplayNameLocalizedString(GetLocalizationNamespace(),
                                         SecretFilesGalleryTableProvider::GALLERY_TABLE_NAME);
}
