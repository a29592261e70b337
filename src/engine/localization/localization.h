#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/localization/localized_string.h"

/// The texts of one table in one language.
struct StringTable {
    struct Entry {
        std::string Text;
        /// Only a smart entry has its placeholders filled. Authored entries all are.
        bool IsSmart = true;
    };

    std::string Name;
    std::string Locale;
    std::map<std::string, Entry, std::less<>> Entries;
};

/// Supplies tables that are not files.
class ITableProvider {
public:
    virtual ~ITableProvider() = default;
    /// None leaves the table to the usual loading.
    virtual std::shared_ptr<const StringTable> ProvideTableAsync(std::string_view tableCollectionName,
                                                                 std::string_view locale) = 0;
};

using VariablesGroup = std::map<std::string, LocalizedString, std::less<>>;

/// The languages and their tables: content/strings/LOCALE/TABLE.json, or all the files of a folder TABLE.
class Localization {
public:
    /// Selects the user's language, unless one has been chosen already, and loads the main tables.
    /// Lookups do not wait for it: until then they are in the first language.
    static Task<> Initialize();
    static bool IsReady();

    /// The codes of content/strings/locales.json, in order. The first stands in for what the others lack.
    static const std::vector<std::string>& AvailableLocales();
    static const std::string& SelectedLocale();
    static void SelectLocale(std::string_view locale);
    static inline Event<const std::string&> OnSelectedLocaleChanged;
    /// Grows whenever any text may have changed: the language, the provider or a variables group.
    static int Revision();

    /// None when there is no such table.
    static std::shared_ptr<const StringTable> GetTable(std::string_view name, std::string_view locale);
    /// In the selected language.
    static Task<std::shared_ptr<const StringTable>> GetTableAsync(std::string name);
    /// Of the authored tables, sorted.
    static std::vector<std::string> TableNames();

    /// Replaces the one before.
    static void SetTableProvider(std::shared_ptr<ITableProvider> provider);
    static const ITableProvider* TableProvider();
    /// For changing the variables that any text can embed as {group.variable}. Ask anew for every change:
    /// that is what tells the bound texts.
    static VariablesGroup& Variables(std::string_view group);
    static const std::map<std::string, VariablesGroup, std::less<>>& VariableGroups();

    /// Warns, the first time only.
    static void ReportMissingEntry(const std::string& table, const std::string& key);

    static void Reset();
};
