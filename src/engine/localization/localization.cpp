/*
 * Keeps the chosen language, the string tables and the groups of variables in one shared state,
 * until Reset. Locales are read when first needed. A table comes from the provider if that has it,
 * else from JSON files through a cache. Changes of language, provider or variables raise a
 * revision number, by which a caller can tell that what it built earlier may be out of date.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <set>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

using TablesByName = std::map<std::string, std::shared_ptr<const StringTable>, std::less<>>;

// Gathered in one object, so that Reset clears it with a single assignment.
struct State {
    std::vector<std::string> locales;
    std::vector<std::string> preloadedTables;
    std::string chosenLocale;
    bool isReady = false;

    /// By locale. A table that does not exist is remembered too, as none.
    std::map<std::string, TablesByName, std::less<>> tables;
    std::shared_ptr<ITableProvider> provider;
    std::map<std::string, VariablesGroup, std::less<>> variableGroups;
    std::set<std::pair<std::string, std::string>> reportedEntries;
};

State state;
// Kept outside the state because it must go on rising across a Reset: back at 0, it could equal a
// number that someone still remembers.
int revision = 0;

void ReadLocales() {
    Guarded([] {
        const Data data = Content::ReadData("strings/locales.json");
        data.Read("locales", state.locales);
        data.Read("preload", state.preloadedTables);
    });
    // Keeps the list from being empty, which the calls to front() rely on.
    if (state.locales.empty()) state.locales = {"en"};
}

bool IsAvailable(std::string_view locale) {
    const auto& locales = Localization::AvailableLocales();
    return std::ranges::find(locales, locale) != locales.end();
}

void AddEntries(StringTable& table, const std::string& file) {
    for (const auto& [key, text] : Content::ReadData(file).Members()) {
        Guarded([&] {
            // An existing entry is left alone, so the first file to bring a key wins.
            const bool isNew = table.Entries.emplace(key, StringTable::Entry{text.As<std::string>()}).second;
            if (!isNew) text.Fail("another file of this table has the same key");
        });
    }
}

std::shared_ptr<const StringTable> ReadTable(std::string_view name, std::string_view locale) {
    if (name.empty()) return nullptr;
    const std::string path = fmt::format("strings/{}/{}", locale, name);
    // Table "menu" in "en" is made of the files in strings/en/menu and of strings/en/menu.json.
    // The single file is added last, so its keys yield to those of the folder.
    std::vector<std::string> files = Content::List(path, ".json");
    if (Content::Exists(path + ".json")) files.push_back(path + ".json");
    if (files.empty()) return nullptr;

    auto table = std::make_shared<StringTable>();
    table->Name = name;
    table->Locale = locale;
    for (const std::string& file : files) Guarded([&] { AddEntries(*table, file); });
    return table;
}

} // namespace

Task<> Localization::Initialize() {
    if (state.isReady) co_return;
    // A language chosen before this call wins over the host's.
    if (state.chosenLocale.empty()) {
        const std::string preferred = Application::Host().PreferredLanguage();
        if (IsAvailable(preferred)) SelectLocale(preferred);
    }
    // The list is filled by now, as either path has been through IsAvailable, which reads the
    // locales. The results are dropped: the calls are there to fill the cache for the language
    // just settled.
    for (const std::string& name : state.preloadedTables) GetTable(name, SelectedLocale());
    state.isReady = true;
}

bool Localization::IsReady() {
    return state.isReady;
}

const std::vector<std::string>& Localization::AvailableLocales() {
    if (state.locales.empty()) ReadLocales();
    return state.locales;
}

const std::string& Localization::SelectedLocale() {
    return state.chosenLocale.empty() ? AvailableLocales().front() : state.chosenLocale;
}

void Localization::SelectLocale(std::string_view locale) {
    if (!IsAvailable(locale)) return Log::Warning("There is no language \"{}\".", locale);
    // Compared before the assignment, which would make the two equal. With "en" first and nothing
    // chosen, selecting "en" raises no event but is still recorded, so Initialize leaves it alone.
    const bool isChange = locale != SelectedLocale();
    state.chosenLocale = locale;
    if (!isChange) return;
    ++revision;
    OnSelectedLocaleChanged(std::string(locale));
}

int Localization::Revision() {
    return revision;
}

std::shared_ptr<const StringTable> Localization::GetTable(std::string_view name, std::string_view locale) {
    if (state.provider) {
        if (auto provided = state.provider->ProvideTableAsync(name, locale)) return provided;
    }
    TablesByName& tables = state.tables[std::string(locale)];
    auto table = tables.find(name);
    // A null result is stored as well, so missing files are looked for once per locale. What the
    // provider gives is not stored; it is asked at each call.
    if (table == tables.end()) table = tables.emplace(name, ReadTable(name, locale)).first;
    return table->second;
}

Task<std::shared_ptr<const StringTable>> Localization::GetTableAsync(std::string name) {
    // A table is a few kilobytes: reading it at once is cheaper than handing it to another thread.
    const auto table = GetTable(name, SelectedLocale());
    // Falls back to the first locale for a whole table, not for single entries that it lacks.
    co_return table ? table : GetTable(name, AvailableLocales().front());
}

std::vector<std::string> Localization::TableNames() {
    std::set<std::string> names;
    for (const std::string& locale : AvailableLocales()) {
        for (const char* extension : {".json", ""}) {
            for (const std::filesystem::path file : Content::List("strings/" + locale, extension)) {
                // The stem of "strings/en/menu.json" is "menu". The set merges names found in
                // several locales and sorts them.
                names.insert(file.stem());
            }
        }
    }
    return {names.begin(), names.end()};
}

void Localization::SetTableProvider(std::shared_ptr<ITableProvider> provider) {
    state.provider = std::move(provider);
    ++revision;
}

const ITableProvider* Localization::TableProvider() {
    return state.provider.get();
}

VariablesGroup& Localization::Variables(std::string_view group) {
    // The caller gets a group it can write to, and those writes are not seen here, so each call
    // counts as a change. VariableGroups reads without raising the number.
    ++revision;
    return state.variableGroups[std::string(group)];
}

const std::map<std::string, VariablesGroup, std::less<>>& Localization::VariableGroups() {
    return state.variableGroups;
}

void Localization::ReportMissingEntry(const std::string& table, const std::string& key) {
    if (state.reportedEntries.emplace(table, key).second) {
        Log::Warning("The string table \"{}\" has no entry \"{}\".", table, key);
    }
}

void Localization::Reset() {
    // Tables already handed out live on for as long as their holders keep the shared_ptr.
    state = {};
    ++revision;
    OnSelectedLocaleChanged.Clear();
}
