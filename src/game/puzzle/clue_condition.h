#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "game/puzzle/clue_validation_state.h"

class LevelModel;
class SolutionTableState;

/// One test of a clue in the condition form. Columns, rows and choices are named by key. In data its
/// "type" is Composite, ExactMatch, RowMatch, RowsMatch or MultiRowsMatch.
class ClueCondition {
public:
    virtual ~ClueCondition() = default;
    static Asset<ClueCondition> Create(const Data& data);

    /// One that names a cell which the table lacks answers NotValidated.
    virtual ClueValidationState Evaluate(const SolutionTableState& table, const LevelModel& level) const = 0;
    static bool ValueIsValid(const std::string* value);
};

/// A clue in the condition form, which serves authored levels that have no clauses.
struct ClueValidation {
    enum class ValidationMode { All, Any };

    std::string clueId;
    ValidationMode validationMode = ValidationMode::All;
    std::vector<Asset<ClueCondition>> conditions;

    void Read(const Data& data);
    ClueValidationState ValidateClue(const SolutionTableState& table, const LevelModel& level) const;
};
DATA_ENUM(ClueValidation::ValidationMode, All, Any)

class CompositeCondition : public ClueCondition {
public:
    ClueValidation::ValidationMode validationMode = ClueValidation::ValidationMode::All;
    std::vector<Asset<ClueCondition>> conditions;

    void Read(const Data& data);
    ClueValidationState Evaluate(const SolutionTableState& table, const LevelModel& level) const override;
};

/// That cell holds the choice. Placing the choice in another column decides it too.
class ExactMatchCondition : public ClueCondition {
public:
    bool isNegated = false;
    std::string targetColumn;
    std::string targetRow;
    std::string expectedValue;

    void Read(const Data& data);
    ClueValidationState Evaluate(const SolutionTableState& table, const LevelModel& level) const override;
};

/// Somebody has the choice. Never Invalidated.
class RowMatchCondition : public ClueCondition {
public:
    /// Has no effect.
    bool isNegated = false;
    std::string targetRow;
    std::string expectedValue;

    void Read(const Data& data);
    ClueValidationState Evaluate(const SolutionTableState& table, const LevelModel& level) const override;
};

/// Whoever has one of the two choices has the other.
class RowsMatchCondition : public ClueCondition {
public:
    bool isNegated = false;
    std::string targetRow;
    std::string expectedValue;
    std::string otherRow;
    std::string otherValue;

    void Read(const Data& data);
    ClueValidationState Evaluate(const SolutionTableState& table, const LevelModel& level) const override;
};

struct RowValueEntry {
    std::string row;
    std::string expectedValue;

    void Read(const Data& data);
};

/// One suspect has all the choices. Never Invalidated.
class MultiRowsMatchCondition : public ClueCondition {
public:
    bool IsNegated() const { return m_IsNegated; }
    const std::vector<RowValueEntry>& RowValues() const { return m_RowValues; }

    void Read(const Data& data);
    ClueValidationState Evaluate(const SolutionTableState& table, const LevelModel& level) const override;

private:
    bool m_IsNegated = false;
    std::vector<RowValueEntry> m_RowValues;
};
