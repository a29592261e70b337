#pragma once

#include <optional>

#include "engine/ui/controls/multi_column_list_view.h"
#include "game/hud/solution_table_matrix.h"

class GameplayView;
class LevelModel;

/// The grid in which the player states the answer, and the button that confirms it.
class TablePanel : public Tracked {
public:
    explicit TablePanel(GameplayView& view);

    /// Whether every cell is filled, at each fill check.
    Event<bool> OnFillChecked;

    void Load(const LevelModel& level, bool unlockedRows);
    void RebindSolutionTable(const LevelModel& level);
    void UnlockRows(const LevelModel& level);
    void OnOpened();
    /// Empties and frees every cell. No cell reports a change of its own: the table is reported once.
    void Restart();
    /// After a wrong answer.
    void AllowConfirming();
    void ApplyScalableTagsToTable();

    const SolutionTableState& GetSolutionTableState();
    bool SolveValue(const std::string& column, const std::string& row, const std::string& value, bool disable);
    bool IsOptionLocked(const std::string& value) const;

    void Focus();
    void RevokeFocus();
    bool IsPopupOpen() const;

private:
    void LoadLockedRows(const LevelModel& level, bool unlockedRows);
    void LoadSolutionTable(const LevelModel& level);
    static std::unique_ptr<Element> MakeBaseCell();
    std::unique_ptr<Element> MakeCell();
    void BindHeaderCell(Element& cell, int rowIndex);
    void BindCell(Element& cell, const std::string& column, int rowIndex);
    void BindOpenCell(DropdownField& dropdown, const std::string& column, const std::string& row);
    bool IsLocked(const std::string& row) const;
    int GetColumnIndex(const std::string& column) const;
    std::vector<Ref<DropdownField>> OpenCells() const;

    void OnDropdownValueChanged(ChangeEvent<std::string>& change);
    void ReportTable();
    void CheckSolutionTableState();
    void UpdateValidateInputEvents(bool isFilled);
    void OnConfirmButtonClicked();

    GameplayView& view;
    Ref<MultiColumnListView> grid;
    Ref<Element> confirmButton;
    /// Good only while cells are being bound.
    const LevelModel* boundLevel = nullptr;
    std::vector<std::string> lockedRows;
    std::optional<SolutionTableMatrix> solutionTableMatrix;
    /// The saved table was in another language or held texts that are no choice, and the listeners have not heard
    /// what the table holds instead.
    bool listenersBehind = false;
};
