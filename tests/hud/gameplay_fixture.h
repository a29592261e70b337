/*
 * Sets up the gameplay scene for the HUD tests and offers helpers to load a level, fill it and
 * press its controls. The constructor builds the scene, connects the view's callbacks and opens
 * it; a test then calls Load before any helper that reads the level or the slots. Listeners write
 * table changes into the save record and the list of used texts, and put every watched event into
 * one log in the order it was raised. Tests compare that log, so helpers with noisy side effects
 * empty it.
 */
#pragma once

#include "engine/localization/localization.h"
#include "engine/ui/controls/dropdown_field.h"
#include "game/controls/input_manager.h"
#include "game/hud/gameplay_view.h"
#include "game/puzzle/level_model.h"
#include "game/views/select_restriction.h"
#include "support/interface_test.h"
#include "support/start_save_manager.h"

/// Stands in for the level controller, as far as the dropdowns ask it.
class UsedChoices : public Component, public ISelectRestriction {
public:
    // Refilled from the whole table at each change, so a text that was replaced drops out.
    std::vector<std::string> Texts;

    const std::vector<std::string>& SelectedItems() const override { return Texts; }
    Ref<Component> Owner() override { return this; }
};

/// The shipped gameplay screen, open, and a log of what it reports.
class GameplayFixture : public InterfaceTest, public Tracked {
protected:
    static constexpr const char* SMALL_LEVEL = "cases/case_1/level_1/level.json";
    static constexpr const char* LOCKED_ROW_LEVEL = "locked_row_level.json";
    static constexpr const char* LARGE_LEVEL = "cases/case_3/level_5/level.json";

    GameplayFixture() {
        // Written before any Load can ask for it. It borrows the puzzle of another level and adds
        // a requirement that keeps some rows locked.
        WriteContent(LOCKED_ROW_LEVEL, R"({"puzzle": "cases/case_1/level_4/puzzle.json",
            "localizationTable": "Case1Level4", "lockedRowsInteractionRequirements": [{"id": "evidence"}]})");
        const Ref<SceneObject> scene = Instantiate(R"({"name": "Main", "children": [
            {"name": "Main Camera", "components": {"Camera": {}}},
            {"template": "scenes/main/controls.json"}, {"template": "scenes/main/gameplay.json"}]})");
        used = scene->Add<UsedChoices>();
        view = Scene::FindAll<GameplayView>().front();
        view->SelectRestriction = used;
        view->IsInteracting = [this] { return isInteracting; };
        view->IsLevelCompleted = [this] { return isCompleted; };

        // The same state goes to the record and to the used texts, so a later Load finds the
        // answers again. The list is cleared first because UpdateSelectedItems is handed the list
        // to fill.
        view->OnSolutionTableChanged.Add(this, [this](const SolutionTableState& table) {
            saves->SaveState().SolutionTableState = table;
            used->Texts.clear();
            table.UpdateSelectedItems(used->Texts);
        });
        // The older value comes first: a cell going from empty to X is logged as "... > X".
        view->OnStateChanged.Add(this, [this](const std::string& value, const std::string& previous) {
            reports.push_back(previous + " > " + value);
        });
        // The name is captured by value, since each listener outlives this call.
        const auto note = [this](auto& event, std::string name) {
            event.Add(this, [this, name] { reports.push_back(name); });
        };
        note(view->OnConfirm, "confirm");
        note(view->OnRestart, "restart");
        note(view->OnShowTable, "show");
        note(view->OnCloseTable, "close");
        note(view->OnHint, "hint");
        note(view->OnPause, "pause");
        note(view->OnNextPage, "next");
        note(view->OnPreviousPage, "previous");
        note(view->OnCluesCollectedCanceled, "not yet");
        Step();
        view->OpenView();
        InputManager::Instance()->RequestInput(CurrentActionMap::Gameplay);
        Step(3);
    }

    void Load(const char* file, bool unlockedRows = false) {
        // The slots are sized from the level and handed over before the first page is shown. Saved
        // answers are left in the record, so loading a level twice restores them; a test that
        // wants an empty table must reset the record first.
        level = Assets::Load<LevelModel>(file);
        slots.assign(level->Clues().size(), {});
        view->SetupClues(slots);
        view->SetShouldHidePagination(level->HasNewEvidenceWithLockedRows() && !unlockedRows);
        view->ShowCluesPage(1);
        view->LoadViewData(*level, unlockedRows);
        view->Show();
        Step();
    }

    void OpenTable() {
        view->ShowSolutionTable();
        // Lets the opening finish and drops its "show", so that expectations start from an empty
        // log.
        StepSeconds(0.4);
        reports.clear();
    }

    /// The first `count` clues, into the first slots.
    void Uncover(int count) {
        // Puts clue i into slot i, filling the slot before the view is told. The count must not
        // exceed the number of clues, as nothing here checks it.
        for (int i = 0; i < count; ++i) {
            slots[i] = {false, i, level->Localized(level->Clues()[i])};
            view->UncoverClue(level->GetClue(i), i);
        }
    }

    // Columns and rows count from 1, as their keys do.

    Ref<DropdownField> Cell(int column, int row) {
        return Find<DropdownField>(fmt::format("cell_column_{}_row_{}", column, row));
    }
    std::string Answer(int column, int row) const {
        // Gives the right answer as text in the current language, so a string kept from before a
        // change of locale may no longer match. The column and row must have a solution, because
        // the result is dereferenced.
        return level->GetOption(*level->GetSolution(fmt::format("column_{}", column), fmt::format("row_{}", row)));
    }
    bool Hint(int column, int row) {
        return view->SolveValue(fmt::format("column_{}", column), fmt::format("row_{}", row), Answer(column, row),
                                true);
    }
    void FillTable() {
        // Passes false where Hint passes true, so these answers are not placed as hints. Results
        // are ignored, and the log is emptied of the changes.
        for (const SolutionTableEntry& entry : level->SolutionTable()) {
            view->SolveValue(entry.Column, entry.Row, level->GetOption(entry.Value), false);
        }
        Step();
        reports.clear();
    }

    void Press(const std::string& button) {
        // A full press and release, each followed by three frames, so the same button can be
        // pressed again directly.
        for (const float value : {1.0f, 0.0f}) {
            Devices::ReportButton(FIRST_GAMEPAD, button, value);
            Step(3);
        }
    }
    std::string TextOf(std::string_view name) { return Find<Label>(name)->Text(); }
    // Empties the log as it returns it, so the next expectation sees new reports only.
    std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }
    static CurrentActionMap Map() { return InputManager::Instance()->CurrentMap(); }

    // Initialised before the constructor body runs, which already connects listeners that use it.
    Ref<SaveManager> saves = StartSaveManager(engine);
    Ref<GameplayView> view;
    Ref<UsedChoices> used;
    Asset<LevelModel> level;
    std::vector<CaseSlot> slots;
    std::vector<std::string> reports;
    // The view asks for these two through callbacks, so a test changes them at any moment without
    // telling the view.
    bool isInteracting = false;
    bool isCompleted = false;
};
