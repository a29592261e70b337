/*
 * Turns a logical form into a tree of clauses. FromLogicalForm reads the type and hands over to
 * ReadClause, which picks the class; composites call FromLogicalForm again for their two children.
 * A child that yields none leaves an empty pointer in its parent, which is still built but cannot
 * be evaluated. Clue id and negation are applied last, at each level of the tree.
 */
#include "game/puzzle/clue_clause_json_parser.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

// A number or boolean becomes its JSON text, so a type of 5 turns into "5" and ends in the warning
// about unsupported types. An absent type gives an empty text.
std::string ReadType(const Data& type) {
    if (!type.Exists()) return {};
    return type.IsNumber() || type.Json().is_boolean() ? type.Json().dump() : type.As<std::string>();
}

template <class Kind>
std::unique_ptr<ClueClause> ReadComposite(const Data& form) {
    auto clause = std::make_unique<Kind>();
    clause->clause_a = ClueClauseJsonParser::FromLogicalForm(form["clause_a"]);
    clause->clause_b = ClueClauseJsonParser::FromLogicalForm(form["clause_b"]);
    return clause;
}

// Each operand pairs a JSON name with a pointer to the member that receives it, so one template
// fills every class without children.
template <class Kind>
std::unique_ptr<ClueClause> ReadLeaf(const Data& form,
                                     std::initializer_list<std::pair<const char*, std::string Kind::*>> operands) {
    auto clause = std::make_unique<Kind>();
    form.Read("clueId", clause->clueId);
    for (const auto& [name, field] : operands) form.Read(name, (*clause).*field);
    return clause;
}

/// None for an unknown type.
std::unique_ptr<ClueClause> ReadClause(std::string_view type, const Data& form) {
    if (type == "and") return ReadComposite<AndClause>(form);
    if (type == "xor") return ReadComposite<XorClause>(form);
    if (type == "implies") return ReadComposite<ImpliesClause>(form);
    if (type == "not_both") return ReadComposite<NotBothClause>(form);
    if (type == "assoc") {
        using Kind = AssocClause;
        return ReadLeaf<Kind>(form, {{"suspect", &Kind::suspect}, {"row", &Kind::row}, {"value", &Kind::value}});
    }
    if (type == "link") {
        using Kind = LinkClause;
        return ReadLeaf<Kind>(form, {{"row_a", &Kind::row_a},
                                     {"value_a", &Kind::value_a},
                                     {"row_b", &Kind::row_b},
                                     {"value_b", &Kind::value_b}});
    }
    if (type == "order_before") {
        using Kind = OrderBeforeClause;
        return ReadLeaf<Kind>(form, {{"row", &Kind::row}, {"value_a", &Kind::value_a}, {"value_b", &Kind::value_b}});
    }
    return nullptr;
}

} // namespace

std::unique_ptr<ClueClause> ClueClauseJsonParser::FromLogicalForm(const Data& logicalForm) {
    // Null, a bare value or an empty object yields none without any log entry.
    if (!logicalForm.Json().is_structured() || logicalForm.Json().empty()) return nullptr;
    // This runs before the try block, so a type that is no text throws out of this call. When that
    // happens in a child, the catch of the enclosing form takes it, and the whole composite is
    // dropped instead of just the child.
    const std::string type = ReadType(logicalForm["type"]);
    if (type.empty()) {
        Log::Error("ERROR PARSING CLAUSE: \"type\" field missing.");
        return nullptr;
    }

    try {
        auto clause = ReadClause(type, logicalForm);
        if (clause) {
            ApplyClauseMetadata(*clause, logicalForm);
        } else {
            Log::Warning("Unsupported logical_form type: \"{}\"", type);
        }
        return clause;
    } catch (const DataError& failure) {
        Log::Warning("Failed to parse logical_form type \"{}\": {}", type, failure.what());
        return nullptr;
    }
}

void ClueClauseJsonParser::ApplyClauseMetadata(ClueClause& clause, const Data& token) {
    // Read into a local first, so that an empty "clue_id" does not wipe the "clueId" that ReadLeaf
    // may have stored. When both are given, "clue_id" wins.
    std::string id;
    token.Read("clue_id", id);
    if (!id.empty()) clause.clueId = id;
    token.Read("isNegated", clause.isNegated);
}
