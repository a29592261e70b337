/*
 * Looks for mistakes in an authored level and describes each as a text, going on after the first
 * so that an author sees them together. The grid's size comes first, because without columns or
 * rows the later checks would have nothing to compare with. Then come the clues, the solution and
 * prefilled cells, and the locked rows. Clause names are resolved by a TableInspector, while cells
 * and locked rows are compared with the level's keys directly. An empty result means that none of
 * these checks objected.
 */
#include "game/puzzle/level_faults.h"

#include <fmt/format.h>

#include <set>

#include "game/puzzle/clue_clause.h"
#include "game/puzzle/level_model.h"
#include "game/puzzle/solution_table_state.h"

namespace {

// Serves for one call of Find, which moves the collected faults out to the caller.
class FaultFinder {
public:
    explicit FaultFinder(const LevelModel& level) : level(level), names(noTable, level) {}

    std::vector<std::string> Find() {
        if (level.Columns().empty()) Add("it has no columns: n_columns must be 1 or more");
        if (level.Rows().empty()) Add("it has no rows: n_rows must be 1 or more");
        // Then everything else would be outside the grid, too.
        if (!faults.empty()) return std::move(faults);

        CheckClues();
        CheckCells();
        for (const std::string& row : level.LockedRows()) {
            // Only the exact key will do here; a row's text, which a clause may use, is reported.
            if (!IsIn(level.Rows(), row)) Add("lockedRows names \"{}\", which is no row of the grid", row);
        }
        return std::move(faults);
    }

private:
    // The format_string parameter lets fmt check the placeholders against the arguments at compile
    // time, so the text has to be a constant.
    template <class... Args>
    void Add(fmt::format_string<Args...> text, Args&&... args) {
        faults.push_back(fmt::format(text, std::forward<Args>(args)...));
    }

    static bool IsIn(const LevelModel::Keys& keys, const std::string& key) {
        return std::ranges::find(keys, key) != keys.end();
    }

    // The clues are judged by the clauses, or by the conditions when there are no clauses.
    void CheckClues() {
        const auto& clauses = level.ClueClauses();
        // Mirrors the choice made when judging: with 5 clues, 3 clauses and 5 condition sets, the
        // count is 3 and a fault is added, because the condition sets are ignored once there are
        // clauses.
        const std::size_t logic = clauses.empty() ? level.ClueValidations().size() : clauses.size();
        if (logic != level.Clues().size()) Add("n_clues is {}, but there is logic for {}", level.Clues().size(), logic);
        // Clues are numbered from 1 in the messages, though the list starts at 0.
        for (std::size_t index = 0; index < clauses.size(); ++index) CheckClause(clauses[index].get(), index + 1);
    }

    // Descends through composites with the clue number unchanged, so a fault deep in the tree
    // still points to its clue. A missing child is reported like a missing clause. A new kind of
    // clause needs its own branch here, or its names go unchecked.
    void CheckClause(const ClueClause* clause, std::size_t clue) {
        if (!clause) return Add("clue {}: its logical form, or a part of it, is missing or cannot be read", clue);
        if (const auto* composite = dynamic_cast<const CompositeClause*>(clause)) {
            CheckClause(composite->clause_a.get(), clue);
            CheckClause(composite->clause_b.get(), clue);
        } else if (const auto* assoc = dynamic_cast<const AssocClause*>(clause)) {
            ExpectColumn(clue, assoc->suspect);
            ExpectChoice(clue, assoc->row, assoc->value);
        } else if (const auto* link = dynamic_cast<const LinkClause*>(clause)) {
            ExpectChoice(clue, link->row_a, link->value_a);
            ExpectChoice(clue, link->row_b, link->value_b);
        } else if (const auto* before = dynamic_cast<const OrderBeforeClause*>(clause)) {
            ExpectRow(clue, before->row);
            ExpectColumn(clue, before->value_a);
            ExpectColumn(clue, before->value_b);
        }
    }

    // A clause may name things by key or by text, as the table is judged.
    void ExpectColumn(std::size_t clue, const std::string& label) {
        // A negative index means that the label matched no column.
        if (names.FindSuspectColumnIndex(label) < 0)
            Add("clue {} names \"{}\", which is no column of the grid", clue, label);
    }

    bool ExpectRow(std::size_t clue, const std::string& label) {
        if (names.ResolveRowKey(label)) return true;
        Add("clue {} names \"{}\", which is no row of the grid", clue, label);
        return false;
    }

    void ExpectChoice(std::size_t clue, const std::string& row, const std::string& value) {
        // The row is checked first, and the choice only if the row exists, so a wrong row name
        // gives one fault, not two. The test is whether there is an index at all: the first
        // choice, at 0, is as good as the others.
        if (ExpectRow(clue, row) && !names.TryGetOptionOrderIndex(row, value))
            Add("clue {} names \"{}\", which is no choice of {}", clue, value, row);
    }

    // A prefilled choice is taken out of every dropdown of its row, wherever the cell that names it is.
    void CheckCells() {
        // Holds the wrong names already reported, paired with the phrase for their source. A bad
        // column used by four solution cells is reported once, and once more if the prefilled
        // cells use it too. The phrases are kept as views, so callers must pass literals.
        std::set<std::pair<std::string_view, std::string>> named;
        const auto expect = [&](std::string_view cells, const std::string& column, const std::string& row) {
            // The row is looked at only if the column is known, so a cell adds at most one fault.
            if (!IsIn(level.Columns(), column)) {
                if (named.emplace(cells, column).second)
                    Add("{} \"{}\", which is no column of the grid", cells, column);
            } else if (!IsIn(level.Rows(), row) && named.emplace(cells, row).second) {
                Add("{} \"{}\", which is no row of the grid", cells, row);
            }
        };
        for (const SolutionTableEntry& entry : level.SolutionTable())
            expect("the solution names", entry.Column, entry.Row);
        for (const auto& [column, cells] : level.Prefilled()) {
            for (const auto& [row, option] : cells) expect("the prefilled cells name", column, row);
        }
    }

    // An empty table is enough, as only names are looked up and no cell is judged. Being static,
    // it outlives each finder whose inspector was built on it.
    static inline const SolutionTableState noTable{};
    const LevelModel& level;
    const TableInspector names;
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> FindLevelFaults(const LevelModel& level) {
    return FaultFinder(level).Find();
}
