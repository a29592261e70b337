/*
 * Writes a small case to the test content, starts saving and localization, and builds the gameplay
 * screen with the case, hint and mission systems beside it. A test loads a level by its index,
 * acts through the shortcuts for cells, confirming and interactions, and reads the outcome from
 * the view, the systems or the save record. Columns, rows and options count from 1, while levels
 * and clue indices count from 0.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/localization/localization.h"
#include "engine/ui/controls/dropdown_field.h"
#include "game/exploration/interaction_controller.h"
#include "game/hud/gameplay_view.h"
#include "game/level/case_system.h"
#include "game/level/hint_system.h"
#include "game/level/mission_system.h"
#include "support/engine_test.h"
#include "support/start_save_manager.h"

/// The level systems on the real gameplay screen, with a case of three levels that have no scene. All share one
/// grid of three suspects by two rows: suspect N has option N in both, and the six clues say so, a row at a time.
///   0  has the missions "open" and "hidden", and a cell that hints never fill
///   1  locks the second row and its clues
///   2  has a prefilled cell
class LevelTest : public EngineTest {
protected:
    // The case has to be written before the scene is instantiated, because CaseSystem names
    // test/case.json#library as its own.
    LevelTest() {
        WriteCase();
        saves = StartSaveManager(engine);
        Localization::Initialize();
        const Ref<SceneObject> scene = Instantiate(R"({"children": [
            {"template": "scenes/main/controls.json"},
            {"template": "scenes/main/exploration.json"},
            {"template": "scenes/main/gameplay.json"},
            {"name": "Card", "components": {
                "UiDocument": {"source": "ui/new_evidence.xml", "panelSettings": "ui/panels.json#default"},
                "NewEvidenceView": {}}},
            {"name": "Level", "components": {
                "CaseSystem": {"caseLibrary": "test/case.json#library", "gameplayView": "GameplayView",
                               "newEvidenceView": "Card", "hintSystem": "."},
                "HintSystem": {"gameplayView": "GameplayView"},
                "MissionSystem": {"missionView": "GameplayView"}}}]})");
        view = scene->GetInChildren<GameplayView>();
        cases = CaseSystem::Instance();
        Step(2);
        view->OpenView();
    }

    /// As the game flow does it, but for saving the level that is left.
    void Load(int level) {
        // Saving comes first so that what a test has changed in Record() is there when the same
        // level is loaded again. The steps give the asynchronous save, and then the load, frames
        // to finish in; the missions are read from the level only after that.
        saves->SaveLevelAsync();
        Step(2);
        cases->LoadCase(0, level);
        Step(4);
        MissionSystem::Instance()->LoadMissions(cases->Level()->Missions());
    }

    Ref<DropdownField> Cell(int column, int row) {
        return view->Root()->Find<DropdownField>(fmt::format("cell_column_{}_row_{}", column, row));
    }
    static std::string Option(int row, int option) { return fmt::format("row_{}_option_{}", row, option); }
    // Half a second passes so that what follows from the new value, such as the sorting of clues,
    // has happened on return.
    void Choose(int column, int row, int option) {
        Cell(column, row)->SetValue(Option(row, option));
        StepSeconds(0.5);
    }
    void Confirm() { view->OnConfirm(view->GetSolutionTableState()); }
    // The id names an entry of test/case.json; the interaction is reported as ended without being
    // played.
    void Interact(std::string_view id) {
        InteractionController::OnInteractionEnd(Assets::Load<InteractionConfig>(fmt::format("test/case.json#{}", id)));
    }
    SaveState& Record() { return saves->SaveState(); }

    Ref<SaveManager> saves;
    Ref<GameplayView> view;
    Ref<CaseSystem> cases;

private:
    void WriteCase() {
        nlohmann::ordered_json strings, puzzle{{"n_columns", 3}, {"n_rows", 2}, {"n_clues", 6}};
        for (int row = 1; row <= 2; ++row) {
            for (int column = 1; column <= 3; ++column) {
                const std::string columnKey = fmt::format("column_{}", column), rowKey = fmt::format("row_{}", row);
                // Clues are named from 1 but pushed in order, so their index is one less: row 2,
                // column 1 gives 2 * 3 + 1 - 3 = 4, which is clue_4 at index 3.
                const std::string option = Option(row, column), clue = fmt::format("clue_{}", row * 3 + column - 3);
                // Each text equals its key, so cell values can be compared with option keys
                // directly.
                for (const std::string& key : {columnKey, rowKey, option, clue}) strings[key] = key;
                puzzle["solution"][columnKey][rowKey] = option;
                puzzle["clue_validations"].push_back(
                    {{"type", "assoc"}, {"suspect", columnKey}, {"row", rowKey}, {"value", option}});
            }
        }
        strings["display_name"] = strings["text"] = "Text";
        WriteContent("strings/en/Test.json", strings.dump());
        WriteContent("test/plain.json", puzzle.dump());

        nlohmann::ordered_json locked = puzzle;
        locked["lockedRows"] = {"row_2"};
        locked["newEvidence"] = "text";
        WriteContent("test/locked.json", locked.dump());
        // Set only after plain.json and the locked copy have been taken from the puzzle, so that
        // neither has a prefilled cell.
        puzzle["prefilled"]["column_1"]["row_1"] = Option(1, 1);
        WriteContent("test/prefilled.json", puzzle.dump());

        // The evidence uncovers the clues at 3 and 4, the first two of row 2, and leaves 5
        // covered.
        WriteContent("test/case.json", R"({
            "library": {"cases": [{"levels": [
                {"localizationTable": "Test", "puzzle": "./plain.json", "missions": ["#open", "#hidden"],
                 "hintRestrictions": [{"column": "column_3", "row": "row_2"}]},
                {"localizationTable": "Test", "puzzle": "./locked.json", "lockedClues": 3,
                 "lockedRowsInteractionRequirements": ["#evidence"]},
                {"localizationTable": "Test", "puzzle": "./prefilled.json"}]}]},
            "open": {"id": "open", "description": "Test/text", "requiredInteractions": ["#find"]},
            "hidden": {"id": "hidden", "description": "Test/text", "isVisible": false, "requiredInteractions": ["#evidence"]},
            "find": {"id": "find"},
            "reveal": {"id": "reveal", "result": {"type": "Mission", "mission": "#hidden"}},
            "evidence": {"id": "evidence", "result": {"type": "Clue", "clueIndices": [3, 4]}}})");
    }
};
