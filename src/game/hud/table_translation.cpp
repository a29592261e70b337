#include "game/hud/table_translation.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "game/puzzle/level_model.h"

namespace {
struct Reading {
    SolutionTableState Table;
    int CellsUnderstood = 0;
};

Reading ReadAs(const std::string& locale, const SolutionTableState& saved, const LevelModel& level) {
    Reading reading{saved};
    const auto strings = Localization::GetTable(level.LocalizationTable(), locale);
    if (!strings) return reading;

    for (const auto& [row, options] : level.Options()) {
        for (const std::string& option : options) {
            const auto entry = strings->Entries.find(option);
            if (entry == strings->Entries.end()) continue;
            for (const std::string& column : level.Columns()) {
                const std::string* cell = saved.Cell(column, row);
                if (!cell || *cell != entry->second.Text) continue;
                reading.Table.SolutionTable[column][row] = level.GetOption(option);
                ++reading.CellsUnderstood;
            }
        }
    }
    return reading;
}
} // namespace

// The whole table decides the language, because one word may mean different choices in two of them.
SolutionTableState InCurrentLanguage(const SolutionTableState& saved, const LevelModel& level) {
    Reading best = ReadAs(Localization::SelectedLocale(), saved, level);
    for (const std::string& locale : Localization::AvailableLocales()) {
        Reading reading = ReadAs(locale, saved, level);
        if (reading.CellsUnderstood > best.CellsUnderstood) best = std::move(reading);
    }
    return best.Table;
}

// A record written by another version of the level, or by hand, may hold anything; what the player could not have
// chosen must not stand in the table as an answer.
void DropAnswersThatAreNoChoice(SolutionTableState& table, const LevelModel& level, const std::string& file) {
    for (const std::string& column : level.Columns()) {
        for (const std::string& row : level.Rows()) {
            const std::string* value = table.Cell(column, row);
            if (!SolutionTableState::IsFilled(value) || level.IsChoice(column, row, *value)) continue;
            Log::Warning(
                "{}: the saved answer \"{:.100}\" of the cell {}, {} is none of its choices; the cell starts empty.",
                file, *value, column, row);
            table.SolutionTable[column][row] = "";
        }
    }
}
