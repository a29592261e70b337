/*
 * Filters the full list of languages down to the available ones and converts positions between the
 * two lists. Nothing is cached: each query builds the available list again from the full one,
 * keeping its order, so the two cannot drift apart.
 */
#include "game/settings/language_model.h"

#include <algorithm>
#include <iterator>

#include "engine/core/index_of.h"

namespace {
using Language = LanguageModel::LanguageItemModel;
} // namespace

void LanguageModel::LanguageItemModel::Read(const Data& data) {
    data.Read("isAvailable", isAvailable);
    data.Read("isBeta", isBeta);
    data.Read("name", name);
    data.Read("locale", locale);
}

void LanguageModel::Read(const Data& data) {
    data.Read("languages", languages);
}

std::vector<Language> LanguageModel::GetAvailableLanguages() const {
    std::vector<Language> available;
    std::ranges::copy_if(languages, std::back_inserter(available), &Language::isAvailable);
    return available;
}

std::vector<std::string> LanguageModel::GetAvailableLanguageNames() const {
    std::vector<std::string> names;
    for (const Language& language : GetAvailableLanguages()) names.push_back(language.name);
    return names;
}

std::pair<Language, int> LanguageModel::GetSelectedLanguage(int selectedLanguageIndex) const {
    const std::vector<Language> available = GetAvailableLanguages();
    // Checked against the available list, because that is what the selector counts.
    if (selectedLanguageIndex < 0 || selectedLanguageIndex >= std::ssize(available)) return {Language(), -1};
    const Language& selected = available[selectedLanguageIndex];
    // Finds the place by comparing whole items. With A and C available and B not, selector index 1
    // is C, whose place in the full list is 2.
    return {selected, IndexOf(languages, selected)};
}

int LanguageModel::GetAvailableLanguageIndex(int selectedLanguageIndex) const {
    if (selectedLanguageIndex < 0 || selectedLanguageIndex >= std::ssize(languages)) return -1;
    return IndexOf(GetAvailableLanguages(), languages[selectedLanguageIndex]);
}

bool LanguageModel::IsBeta(std::string_view locale) const {
    // The locale must match exactly; one that is not in the list counts as not beta.
    const auto found = std::ranges::find(languages, locale, &Language::locale);
    return found != languages.end() && found->isBeta;
}
