/*
 * Judges clauses in two steps: CanBeEvaluated tells whether the table holds enough, and
 * ClauseValidated then gives a verdict with negation applied. Composites ask both children and
 * merge the answers, while the other kinds look cells up through the TableInspector. That
 * inspector comes in with each call, so a clause keeps no table state of its own. ClauseValidated
 * cannot report a lack of data, so its answer counts only after CanBeEvaluated has said yes.
 */
#include "game/puzzle/clue_clause.h"

#include <fmt/core.h>

bool CompositeClause::CanBeEvaluated(const TableInspector& table) const {
    // Both children must be ready even where one would settle the result: an "and" with one false
    // child still waits for the other.
    return clause_a && clause_b && clause_a->CanBeEvaluated(table) && clause_b->CanBeEvaluated(table);
}

bool CompositeClause::ClauseValidated(const TableInspector& table) const {
    // Each child has applied its own negation before the two are combined, and the composite's
    // negation comes last. A missing child gives false even for a negated composite, because
    // Verdict is then not reached.
    return clause_a && clause_b && Verdict(clause_a->ClauseValidated(table), clause_b->ClauseValidated(table));
}

std::string CompositeClause::Describe(const char* name, const char* sign) const {
    const auto describe = [](const auto& child) { return child ? child->DescribeClause() : "null"; };
    return fmt::format("{}: ({}) {} ({})", name, describe(clause_a), sign, describe(clause_b));
}

bool AssocClause::CanBeEvaluated(const TableInspector& table) const {
    return table.IsCellFilled(table.TryGetCellValue(table.FindSuspectColumnIndex(suspect), row));
}

bool AssocClause::ClauseValidated(const TableInspector& table) const {
    return ApplyNegation(table.ValueMatches(table.TryGetCellValue(table.FindSuspectColumnIndex(suspect), row), value));
}

std::string AssocClause::DescribeClause() const {
    return fmt::format("assoc: {} — [{}] = {}", suspect, row, value);
}

bool LinkClause::CanBeEvaluated(const TableInspector& table) const {
    // Once both values are placed, their columns can be compared, whichever rows they stand in.
    if (table.TableContainsValue(value_a) && table.TableContainsValue(value_b)) return true;

    const auto rowA = table.FindRowState(row_a);
    const auto rowB = table.FindRowState(row_b);
    if (!rowA || !rowB) return false;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        const std::optional a = rowA->SelectedValues[column];
        const std::optional b = rowB->SelectedValues[column];
        if (!table.IsCellFilled(a) || !table.IsCellFilled(b)) continue;
        // A column with both rows filled and only one of the values has no room left for the
        // other, so the link is already decided.
        if (table.ValueMatches(a, value_a) || table.ValueMatches(b, value_b)) return true;
    }
    return false;
}

bool LinkClause::ClauseValidated(const TableInspector& table) const {
    const int column = table.FindColumnIndexForValue(value_a);
    // Without the test for column >= 0, two values that are both absent could count as sharing a
    // column.
    return ApplyNegation(column >= 0 && column == table.FindColumnIndexForValue(value_b));
}

std::string LinkClause::DescribeClause() const {
    return fmt::format("link: [{}] {} ⇒ [{}] {}", row_a, value_a, row_b, value_b);
}

std::optional<int> OrderBeforeClause::OrderOf(const TableInspector& table, const std::string& suspect) const {
    const auto cell = table.TryGetCellValue(table.FindSuspectColumnIndex(suspect), row);
    return table.IsCellFilled(cell) ? table.TryGetOptionOrderIndex(row, *cell) : std::nullopt;
}

bool OrderBeforeClause::CanBeEvaluated(const TableInspector& table) const {
    return OrderOf(table, value_a) && OrderOf(table, value_b);
}

bool OrderBeforeClause::ClauseValidated(const TableInspector& table) const {
    const auto a = OrderOf(table, value_a);
    const auto b = OrderOf(table, value_b);
    // The comparison is strict: orders 1 and 3 give true, 3 and 1 or 2 and 2 give false, and
    // negation flips each.
    return ApplyNegation(a && b && *a < *b);
}

std::string OrderBeforeClause::DescribeClause() const {
    return fmt::format("order_before: [{}] {} antes de {}", row, value_a, value_b);
}
