/*
 * Fills the options' language row from the language list and carries the player's choice back to
 * the localization and the settings. Separately, it keeps the "case" variable group in step with
 * the level: filled before play from the level's string table, and emptied at start, on exit and
 * on destruction. Positions cross between the available and the full list only through
 * LanguageModel.
 */
#include "game/settings/localization_system.h"

#include "engine/core/index_of.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_template.h"
#include "game/menus/options_view.h"
#include "game/puzzle/level_model.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(LocalizationSystem);

namespace {
VariablesGroup& CaseVariables() {
    return Localization::Variables("case");
}

int SelectedLocaleIndex() {
    return IndexOf(Localization::AvailableLocales(), Localization::SelectedLocale());
}
} // namespace

void LocalizationSystem::Read(const Data& data) {
    data.Read("localizationSettings", localizationSettings);
    data.Read("optionsView", optionsView);
}

void LocalizationSystem::Start() {
    CaseVariables().clear();
    if (!optionsView) return;
    optionsView->OnLanguageChanged.Add(this, &LocalizationSystem::OnLanguageChanged);
    // Holds a Ref and tests it on each call, so the view gets false when there is no component
    // left to ask.
    optionsView->IsLanguageBeta = [self = Ref<LocalizationSystem>(this)](const std::string& locale) {
        return self && self->IsLanguageBeta(locale);
    };
    optionsView->SetupLanguage(localizationSettings->GetAvailableLanguageNames(), GetLanguage());
}

void LocalizationSystem::OnDestroy() {
    // A second copy must leave the first one's variables alone.
    if (!Instance() || Instance() == this) CaseVariables().clear();
}

Task<> LocalizationSystem::PrepareCaseVariables(Asset<const LevelModel> level) {
    // Cleared before the wait, so a level without a table, or with one that fails to load, does
    // not show the previous level's entries.
    CaseVariables().clear();
    co_await FillCaseVariables(level->LocalizationTable());
}

// Takes the name by value: the coroutine still needs it after the wait, when a caller's string
// could be gone.
Task<> LocalizationSystem::FillCaseVariables(std::string tableName) {
    if (tableName.empty()) co_return;
    const std::shared_ptr<const StringTable> table = co_await Localization::GetTableAsync(tableName);
    if (!table) co_return;
    for (const auto& [key, entry] : table->Entries) {
        // Stores a table and key pair, not the entry's text.
        if (!key.empty()) CaseVariables().insert_or_assign(key, LocalizedString(tableName, key));
    }
}

void LocalizationSystem::OnGameplayExit() {
    CaseVariables().clear();
}

bool LocalizationSystem::IsLanguageBeta(std::string_view locale) const {
    return localizationSettings->IsBeta(locale);
}

int LocalizationSystem::GetLanguage() const {
    const int stored = localizationSettings->GetAvailableLanguageIndex(SaveManager::Instance()->Settings().Language);
    // A stored language that names no offered one counts as no choice: the row shows the language in use.
    return stored >= 0 ? stored : localizationSettings->GetAvailableLanguageIndex(SelectedLocaleIndex());
}

void LocalizationSystem::OnLanguageChanged(int index) {
    const auto [language, fullListIndex] = localizationSettings->GetSelectedLanguage(index);
    // An index outside the available list changes neither the locale nor the settings.
    if (fullListIndex < 0) return;
    Localization::SelectLocale(language.locale);
    // The place in the full list is stored, not the row's index, so the choice keeps its meaning
    // when a language's availability changes.
    SaveManager::Instance()->Settings().Language = fullListIndex;
}
