/*
 * Parses the texts of secret files and serves them to the localization as string tables in memory,
 * one for each language. Parse yields a list of languages, TableOf makes their tables, and
 * ProvideTableAsync hands one out when its name matches. The gallery provider takes just the name
 * from each file and gathers the names in one shared table. The provider for a single file takes
 * all its entries and adds derived ones. A file that cannot be parsed is skipped by the first and
 * flagged by the second.
 */
#include "game/secret_files/secret_files_table_providers.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace {

std::vector<SecretFileLocalizationEntry> ReadEntries(const Data& list) {
    std::vector<SecretFileLocalizationEntry> entries;
    for (const Data& item : list.Items()) {
        SecretFileLocalizationEntry entry;
        item.Read("key", entry.key);
        item.Read("value", entry.value);
        if (!entry.key.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

// Removes each occurrence, searching on from the cut: "raw_column_1" without "raw_" is "column_1".
// The part must not be empty, as an empty one is found without end.
std::string Without(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

} // namespace

std::optional<SecretFileLocalizationModel> SecretFileLocalizationModel::Parse(const TextAsset& file) {
    SecretFileLocalizationModel model;
    // A blank file counts as one without languages, not as malformed, so its level can still be
    // started.
    if (Unicode::Trim(file.Text).empty()) return model;
    try {
        for (const Data& item : Data::Parse(file.Text, file.Path)["locales"].Items()) {
            SecretFileLocalizationLocale record;
            item.Read("locale", record.locale);
            if (std::ranges::count(Localization::AvailableLocales(), record.locale) == 0) continue;
            // A missing list stays apart from an empty one: in the gallery the first adds no name,
            // the second adds the placeholder name.
            if (item["entries"].Exists()) record.entries = ReadEntries(item["entries"]);
            model.locales.push_back(std::move(record));
        }
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
        return std::nullopt;
    }
    return model;
}

std::shared_ptr<const StringTable> InMemoryTableProvider::ProvideTableAsync(std::string_view tableCollectionName,
                                                                            std::string_view locale) {
    // The tables are shared, so one that has been handed out outlives this provider. Null tells
    // the caller that this name or language is not served here.
    const auto table = _tables.find(locale);
    return tableCollectionName == _tableCollectionName && table != _tables.end() ? table->second : nullptr;
}

StringTable& InMemoryTableProvider::TableOf(const std::string& locale) {
    // The lookup inserts a null pointer for a new language, which the next line fills. The table
    // itself does not move when further languages are added.
    std::shared_ptr<StringTable>& table = _tables[locale];
    if (!table) table = std::make_shared<StringTable>(StringTable{_tableCollectionName, locale, {}});
    return *table;
}

std::shared_ptr<SecretFilesGalleryTableProvider> SecretFilesGalleryTableProvider::MergeFromCollection(
    const SecretFilesCollection& collection) {
    auto provider = std::make_shared<SecretFilesGalleryTableProvider>();
    provider->BuildTables(collection);
    return provider;
}

void SecretFilesGalleryTableProvider::BuildTables(const SecretFilesCollection& collection) {
    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        if (!file->localizationFile) continue;
        const auto texts = SecretFileLocalizationModel::Parse(*file->localizationFile);
        // A malformed file costs only its own name; the others still reach the table.
        if (!texts) continue;
        for (const auto& [locale, entries] : texts->locales) {
            StringTable& table = TableOf(locale);
            if (entries) AddCaseNameEntry(table, file->GetLocalizationNamespace(), *entries);
        }
    }
}

void SecretFilesGalleryTableProvider::AddCaseNameEntry(StringTable& table, std::string_view localizationNamespace,
                                                       const std::vector<SecretFileLocalizationEntry>& entries) {
    const std::string key = SecretFileModel::DisplayNameTableKey(localizationNamespace);
    const auto name =
        std::ranges::find(entries, SecretFileModel::DisplayNameEntryKey, &SecretFileLocalizationEntry::key);
    if (name != entries.end()) {
        table.Entries.emplace(key, StringTable::Entry{name->value, false});
    } else {
        table.Entries[key] = {std::string(UNDEFINED_SECRET_FILE_NAME), false};
    }
}

SecretFilesTableProvider::SecretFilesTableProvider(TextAsset localizationFile, std::string_view tableCollectionName)
    : InMemoryTableProvider(tableCollectionName), _localizationFile(std::move(localizationFile)) {
    BuildTables();
}

void SecretFilesTableProvider::BuildTables() {
    _tables.clear();
    const auto texts = SecretFileLocalizationModel::Parse(_localizationFile);
    isMalformed = !texts;
    if (isMalformed) return;

    for (const auto& [locale, entries] : texts->locales) {
        StringTable& table = TableOf(locale);
        table.Entries.clear(); // of a language that is listed twice, the later list counts
        if (!entries) continue;
        for (const auto& [key, value] : *entries) {
            AddEntryToTable(table, key, value, key.starts_with("clue_"));
            // "raw_column_1" with the value "Red" is kept plain under its own key and also stored
            // styled as "column_1". Should the file list "column_1" itself, whichever comes later
            // in the list wins.
            if (key.starts_with("raw_column_"))
                AddEntryToTable(table, Without(key, "raw_"), FormattedColumnName(value), false);
            if (key == SecretFileModel::DisplayNameEntryKey) AddEntryToTable(table, "display_name", value, false);
        }
    }
}

void SecretFilesTableProvider::AddEntryToTable(StringTable& table, const std::string& key, std::string value,
                                               bool smart) {
    table.Entries[key] = {std::move(value), smart};
}

std::string SecretFilesTableProvider::FormattedColumnName(std::string_view value) {
    return fmt::format("<style=\"Keyword1\">{}</style>", value);
}

std::string SecretFilesTableProvider::BuildNamespacedKey(std::string_view entryNamespace, std::string_view key) {
    // "a" and "b" give "a::b", while "x::b" is returned unchanged, so applying this twice does no
    // harm. An empty namespace leaves the key bare.
    if (key.empty() || entryNamespace.empty() || key.find(NAMESPACE_SEPARATOR) != std::string_view::npos)
        return std::string(key);
    return fmt::format("{}{}{}", entryNamespace, NAMESPACE_SEPARATOR, key);
}
