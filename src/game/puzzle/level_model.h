#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/localization/localized_string.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_template.h"
#include "game/puzzle/clue_validation_system.h"
#include "game/puzzle/deferred.h"
#include "game/puzzle/level_json_data.h"
#include "game/puzzle/mission_data.h"
#include "game/puzzle/ordered_map.h"

class Conversation;
class InteractionConfig;

enum class ScenarioType { Outdoor, Indoor };
DATA_ENUM(ScenarioType, Outdoor, Indoor)

struct SuspectData {
    Sprite portrait;
    bool unlocked = false;

    void Read(const Data& data);
};

/// A cell that hints never fill.
struct HintRestriction {
    std::string column;
    std::string row;

    void Read(const Data& data);
};

/// `Value` is an option key.
struct SolutionTableEntry {
    std::string Column;
    std::string Row;
    std::string Value;
};

/// One logic grid with its clues, its texts and the scene that yields the clues. Columns, rows, clues
/// and options are keys of the level's string table.
class LevelModel {
public:
    using Keys = std::vector<std::string>;
    using Interactions = std::vector<Asset<InteractionConfig>>;

    /// An authored level. Its grid is the level file "puzzle", by default the puzzle.json beside it.
    void Read(const Data& data);
    void SetData(const LevelJsonData& data, const SuspectData& defaultSuspect = {});
    /// What an authored level adds to its grid's puzzle: the conditions of a grid without logical forms, and how
    /// many clues come with the new evidence.
    void ReadClueLogic(const Data& data);
    void SetLocalizationTable(std::string name) { localizationTable = std::move(name); }
    void SetInteractionRequirements(Interactions configs) { interactionRequirements = std::move(configs); }
    void SetHints(int newHints, int newHintsInLevel);

    const std::string& LocalizationTable() const { return localizationTable; }
    const Sprite& LevelImage() const { return levelImage; }
    const Sprite& LevelImageLocked() const { return levelImageLocked; }
    const std::vector<SuspectData>& Suspects() const { return suspects; }
    const Asset<SceneTemplate>& LevelScene() const { return levelScene; }
    ::ScenarioType ScenarioType() const { return scenarioType; }
    const std::vector<Asset<MissionData>>& Missions() const { return missions; }
    const std::vector<HintRestriction>& HintRestrictions() const { return hintRestrictions; }
    int Hints() const { return hints; }
    int HintsInLevel() const { return hintsInLevel; }
    int Stage() const { return stage; }

    // Read these with Get(), having included the class.
    const Deferred<Interactions>& InteractionRequirements() const { return interactionRequirements; }
    const Deferred<Interactions>& LockedRowsInteractionRequirements() const {
        return lockedRowsInteractionRequirements;
    }
    /// Played before the level, whatever its name says.
    const Deferred<Asset<Conversation>>& EndLevelConversation() const { return endLevelConversation; }

    const Keys& Columns() const { return columns; }
    const Keys& Rows() const { return rows; }
    const Keys& LockedRows() const { return lockedRows; }
    const Keys& Clues() const { return clues; }
    /// How many clues come only with the new evidence.
    int LockedClues() const { return lockedClues; }
    /// By row, in authored order.
    const OrderedMap<Keys>& Options() const { return options; }
    const CellMap& Prefilled() const { return prefilled; }
    const std::vector<SolutionTableEntry>& SolutionTable() const { return solutionTable; }
    const ClueClauseList& ClueClauses() const { return clueClauses; }
    const ClueValidationList& ClueValidations() const { return clueValidations; }

    /// Any key of the level's table, to be bound.
    LocalizedString Localized(std::string key) const { return {localizationTable, std::move(key)}; }
    LocalizedString DisplayName() const { return Localized("display_name"); }
    LocalizedString Instructions() const { return Localized(instructions); }
    LocalizedString MentalNotes() const { return Localized(mentalNotes); }
    LocalizedString ClueDiscovered() const { return Localized(clueDiscovered); }
    LocalizedString NewEvidence() const { return Localized(newEvidence); }

    /// The text of any key in the current language. A key without a text stands for itself.
    std::string GetOption(const std::string& key) const;
    std::string GetClue(int index) const { return GetOption(clues.at(index)); }
    std::string GetColumn(const std::string& column) const { return GetOption(column); }
    std::string GetRow(const std::string& row) const { return GetOption(row); }
    std::vector<std::string> GetRows() const;
    /// A text.
    std::optional<std::string> GetPrefilled(std::string_view column, std::string_view row) const;
    bool IsPrefilled(std::string_view column, std::string_view row) const;
    /// An option key.
    std::optional<std::string> GetSolution(std::string_view column, std::string_view row) const;
    /// The same as the table shows it; empty for a cell without a solution.
    std::string GetSolutionText(std::string_view column, std::string_view row) const;
    bool IsCellCorrect(const SolutionTableState& table, std::string_view column, std::string_view row) const;
    /// A row's dropdown: "...", then the choices that are not prefilled, in an order drawn once.
    std::vector<std::string> GetOptions(const std::string& row) const;
    /// Whether a player could have put the text in the cell: one of its row's dropdown choices, or the cell's given
    /// text. "..." is none.
    bool IsChoice(std::string_view column, std::string_view row, std::string_view text) const;
    Keys GetValues() const { return columns; }
    const SuspectData& GetSuspect(int index) const { return suspects.at(index); }
    bool HasNewEvidenceWithLockedRows() const;

    // For authoring tools.
    void GenerateClueValidations();
    static std::vector<std::string> GetLocalizationTables();
    bool HasValidMissions() const;
    template <class Config = InteractionConfig>
    bool HasValidInteractionRequirements() const {
        const Deferred<std::vector<Asset<Config>>>& configs = interactionRequirements;
        const auto hasId = [](const Asset<Config>& config) { return config && !config->Id().empty(); };
        return !configs.Get().empty() && std::ranges::all_of(configs.Get(), hasId);
    }

private:
    static OrderedMap<Keys> BuildOptionsFromGridSize(int rowCount, int columnCount);
    static std::vector<SolutionTableEntry> ParseSolutionTable(const CellMap& solution);
    void ParseClueClausesFromLevelJson(const Data& token);
    Keys RemovePrefilledItems(Keys keys) const;

    std::string localizationTable;
    Sprite levelImage;
    Sprite levelImageLocked;
    std::vector<SuspectData> suspects;
    Asset<SceneTemplate> levelScene;
    ::ScenarioType scenarioType = ::ScenarioType::Outdoor;
    Deferred<Interactions> interactionRequirements;
    std::vector<Asset<MissionData>> missions;
    Keys lockedRows;
    Deferred<Interactions> lockedRowsInteractionRequirements;
    std::vector<HintRestriction> hintRestrictions;
    int hints = 0;
    int hintsInLevel = 0;
    Deferred<Asset<Conversation>> endLevelConversation;
    int lockedClues = 0;
    ClueClauseList clueClauses;
    ClueValidationList clueValidations;
    int stage = 0;
    std::string instructions;
    std::string mentalNotes;
    std::string clueDiscovered;
    std::string newEvidence;
    Keys columns;
    Keys rows;
    Keys clues;
    OrderedMap<Keys> options;
    CellMap prefilled;
    std::vector<SolutionTableEntry> solutionTable;
    /// Each dropdown's order, as keys, so that it outlasts a change of language.
    mutable OrderedMap<Keys> localizedOptions;
};
