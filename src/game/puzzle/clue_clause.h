#pragma once

#include <memory>
#include <string>

#include "game/puzzle/table_inspector.h"

/// A logical statement about the player's table. Columns, rows and choices are named by key or by text.
class ClueClause {
public:
    /// Only for logs: a clause belongs to its clue by position.
    std::string clueId;
    bool isNegated = false;

    virtual ~ClueClause() = default;

    std::string ToString() const { return clueId + ": " + DescribeClause(); }
    /// Whether the table holds enough for a verdict.
    virtual bool CanBeEvaluated(const TableInspector& table) const = 0;
    /// The verdict, negation included.
    virtual bool ClauseValidated(const TableInspector& table) const = 0;
    virtual std::string DescribeClause() const = 0;

protected:
    bool ApplyNegation(bool result) const { return result != isNegated; }
};

/// Joins two clauses, and is judged only once both can be.
class CompositeClause : public ClueClause {
public:
    std::unique_ptr<ClueClause> clause_a;
    std::unique_ptr<ClueClause> clause_b;

    bool CanBeEvaluated(const TableInspector& table) const override;
    bool ClauseValidated(const TableInspector& table) const override;
    /// The verdict, given those of the two children.
    bool Verdict(bool a, bool b) const { return ApplyNegation(Combine(a, b)); }

protected:
    virtual bool Combine(bool a, bool b) const = 0;
    std::string Describe(const char* name, const char* sign) const;
};

class AndClause : public CompositeClause {
public:
    std::string DescribeClause() const override { return Describe("and", "∧"); }

protected:
    bool Combine(bool a, bool b) const override { return a && b; }
};

class XorClause : public CompositeClause {
public:
    std::string DescribeClause() const override { return Describe("xor", "⊕"); }

protected:
    bool Combine(bool a, bool b) const override { return a != b; }
};

class ImpliesClause : public CompositeClause {
public:
    std::string DescribeClause() const override { return Describe("implies", "⇒"); }

protected:
    bool Combine(bool a, bool b) const override { return !a || b; }
};

/// "Neither ... nor", in spite of its name: the level files rely on that.
class NotBothClause : public CompositeClause {
public:
    std::string DescribeClause() const override { return Describe("not_both", "∧"); }

protected:
    bool Combine(bool a, bool b) const override { return !a && !b; }
};

/// The suspect has that choice in that row.
class AssocClause : public ClueClause {
public:
    std::string suspect;
    std::string row;
    std::string value;

    bool CanBeEvaluated(const TableInspector& table) const override;
    bool ClauseValidated(const TableInspector& table) const override;
    std::string DescribeClause() const override;
};

/// One suspect has both choices. The rows only help to tell early that nobody can.
class LinkClause : public ClueClause {
public:
    std::string row_a;
    std::string value_a;
    std::string row_b;
    std::string value_b;

    bool CanBeEvaluated(const TableInspector& table) const override;
    bool ClauseValidated(const TableInspector& table) const override;
    std::string DescribeClause() const override;
};

/// In that row, the choice of suspect `value_a` is authored before that of suspect `value_b`.
class OrderBeforeClause : public ClueClause {
public:
    std::string row;
    std::string value_a;
    std::string value_b;

    bool CanBeEvaluated(const TableInspector& table) const override;
    bool ClauseValidated(const TableInspector& table) const override;
    std::string DescribeClause() const override;

private:
    std::optional<int> OrderOf(const TableInspector& table, const std::string& suspect) const;
};
