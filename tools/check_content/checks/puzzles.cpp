/*
 * Checks the puzzles of the case library and of the secret files for a sound solution, for texts
 * that exist in each language and for choices that can be told apart. Library levels get one check
 * per concern, each walking the shipped levels anew, while a secret file is first given its own
 * text table and then put through the same three helpers in one go.
 */
#include <set>

#include "check_content/content_check.h"
#include "check_content/solver/level_solver.h"
#include "engine/localization/localization.h"
#include "game/puzzle/constants.h"
#include "game/puzzle/level_json_deserializer.h"
#include "game/secret_files/secret_files_system.h"
#include "game/secret_files/secret_files_table_providers.h"

namespace {

LevelModel::Keys AllOptions(const LevelModel& level) {
    LevelModel::Keys keys;
    for (const auto& [row, options] : level.Options()) keys.insert(keys.end(), options.begin(), options.end());
    return keys;
}

// Cells are compared by their texts.
void ExpectDifferentChoices(const std::string& name, const LevelModel& level) {
    for (const std::string& locale : Localization::AvailableLocales()) {
        Localization::SelectLocale(locale);
        // Starting with these two makes a choice that shows either of them count as a repeat. The
        // set spans all rows, so "Red" as a choice in two rows is reported too.
        std::set<std::string> texts{"", Constants::EMPTY_OPTION};
        for (const std::string& option : AllOptions(level)) {
            const std::string text = level.GetOption(option);
            if (!texts.insert(text).second)
                Log::Error("{}: in {}, {} repeats the text \"{}\"", name, locale, option, text);
        }
    }
}

void ExpectLevelTexts(const std::string& name, const LevelModel& level) {
    std::vector texts{level.DisplayName(), level.Instructions(), level.MentalNotes(), level.ClueDiscovered()};
    // This text is demanded only of a level with locked rows; others may go without it.
    if (!level.LockedRows().empty()) texts.push_back(level.NewEvidence());
    for (const auto& keys : {level.Columns(), level.Rows(), level.Clues(), AllOptions(level)}) {
        for (const std::string& key : keys) texts.push_back(level.Localized(key));
    }
    for (const auto& mission : level.Missions()) {
        texts.insert(texts.end(), {mission->description, mission->objectLocalization, mission->locationLocalization});
    }
    for (const LocalizedString& text : texts) ExpectInEveryLanguage(text, name);
}

} // namespace

CONTENT_CHECK(LevelsHaveOneSolution) {
    for (const auto& [name, level] : ShippedLevels()) ExpectSoundPuzzle(name, *level);
}

CONTENT_CHECK(ChoicesHaveDifferentTexts) {
    for (const auto& [name, level] : ShippedLevels()) ExpectDifferentChoices(name, *level);
}

CONTENT_CHECK(CasesAndLevelsHaveTheirTexts) {
    const auto library = ShippedLibrary();
    for (const auto& mystery : library->cases) {
        for (const auto& text : {mystery->Title(), mystery->Briefing(), mystery->headline}) {
            ExpectInEveryLanguage(text, "the case library");
        }
    }
    for (const auto& [name, level] : ShippedLevels()) {
        ExpectLevelTexts(name, *level);
    }
}

CONTENT_CHECK(SecretFilesCanBePlayed) {
    SecretFilesCollection collection;
    collection.InitializeSecretFilesCollection();
    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        if (!SecretFilesSystem::Validate(file.get())) continue;
        if (!file->localizationFile) {
            Log::Error("{}: it has no localizationFile", file->name);
            continue;
        }
        // The provider has to be in place before the level's texts are looked up:
        // SetLocalizationTable below points the level at the same name, and the text checks after
        // it read through that table.
        Localization::SetTableProvider(std::make_shared<SecretFilesTableProvider>(*file->localizationFile, file->name));
        const auto level = LevelJsonDeserializer::CreateLevelModelFromJson(file->levelFile->Text);
        level->SetLocalizationTable(file->name);
        ExpectSoundPuzzle(file->name, *level);
        ExpectLevelTexts(file->name, *level);
        ExpectDifferentChoices(file->name, *level);
    }
}
