/*
 * Keeps the list that the CONTENT_CHECK macro fills, and gives the checks common access to the
 * shipped levels and a test for missing translations.
 */
#include "check_content/content_check.h"

#include "engine/localization/localization.h"

std::vector<ContentCheck>& ContentCheck::All() {
    // Created on first use, because checks in other source files add themselves during static
    // initialization, whose order between files is not defined.
    static std::vector<ContentCheck> checks;
    return checks;
}

Asset<CaseLibrary> ShippedLibrary() {
    return Assets::From<CaseLibrary>(Assets::Find("cases/library.json"));
}

std::vector<ShippedLevel> ShippedLevels() {
    const auto library = ShippedLibrary();
    std::vector<ShippedLevel> levels;
    for (std::size_t caseIndex = 0; caseIndex < library->cases.size(); ++caseIndex) {
        // Restarts with each case: the first level of the second case is "case 2, level 1".
        int number = 0;
        for (const auto& level : library->cases[caseIndex]->levels) {
            levels.push_back({fmt::format("case {}, level {}", caseIndex + 1, ++number), level});
        }
    }
    return levels;
}

void ExpectInEveryLanguage(const LocalizedString& text, const std::string& user) {
    for (const std::string& locale : Localization::AvailableLocales()) {
        const auto table = Localization::GetTable(text.Table, locale);
        if (!table || !table->Entries.contains(text.Key)) {
            Log::Error("{}: strings/{}/{} lacks \"{}\"", user, locale, text.Table, text.Key);
        }
    }
}
