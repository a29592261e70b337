#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/localization.h"
#include "game/secret_files/secret_files_collection.h"

struct SecretFileLocalizationEntry {
    std::string key;
    std::string value;
};

struct SecretFileLocalizationLocale {
    std::string locale;
    std::optional<std::vector<SecretFileLocalizationEntry>> entries;
};

/// A secret file's own texts: {"locales": [{"locale": "en", "entries": [{"key": "case_name", "value": "..."}]}]}
struct SecretFileLocalizationModel {
    std::vector<SecretFileLocalizationLocale> locales;

    /// Keeps the languages that the game has. A malformed text is logged and yields none.
    static std::optional<SecretFileLocalizationModel> Parse(const TextAsset& file);
};

/// Answers for one table, which it holds in memory in each language.
class InMemoryTableProvider : public ITableProvider {
public:
    std::shared_ptr<const StringTable> ProvideTableAsync(std::string_view tableCollectionName,
                                                         std::string_view locale) override;

protected:
    explicit InMemoryTableProvider(std::string_view tableCollectionName) : _tableCollectionName(tableCollectionName) {}

    /// Made when it is first asked for.
    StringTable& TableOf(const std::string& locale);

    std::map<std::string, std::shared_ptr<StringTable>, std::less<>> _tables;
    const std::string _tableCollectionName;
};

/// The names of all the secret files.
class SecretFilesGalleryTableProvider : public InMemoryTableProvider {
public:
    static constexpr std::string_view GALLERY_TABLE_NAME = "SecretFilesGalleryStrings";
    static constexpr std::string_view UNDEFINED_SECRET_FILE_NAME = "UNDEFINED_SECRET_FILE_NAME";

    SecretFilesGalleryTableProvider() : InMemoryTableProvider(GALLERY_TABLE_NAME) {}
    static std::shared_ptr<SecretFilesGalleryTableProvider> MergeFromCollection(
        const SecretFilesCollection& collection);

private:
    void BuildTables(const SecretFilesCollection& collection);
    static void AddCaseNameEntry(StringTable& table, std::string_view localizationNamespace,
                                 const std::vector<SecretFileLocalizationEntry>& entries);
};

/// All the texts of one secret file, as its level asks for them.
class SecretFilesTableProvider : public InMemoryTableProvider {
public:
    static constexpr std::string_view NAMESPACE_SEPARATOR = "::";

    SecretFilesTableProvider(TextAsset localizationFile, std::string_view tableCollectionName);

    void BuildTables();
    /// The file could not be parsed, which has been logged.
    bool IsMalformed() const { return isMalformed; }

    static std::string FormattedColumnName(std::string_view value);
    /// "namespace::key", unless the key has a namespace already.
    static std::string BuildNamespacedKey(std::string_view entryNamespace, std::string_view key);

private:
    static void AddEntryToTable(StringTable& table, const std::string& key, std::string value, bool smart);

    TextAsset _localizationFile;
    bool isMalformed = false;
};
