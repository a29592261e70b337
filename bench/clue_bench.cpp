/*
 * Times how long ClueValidationSystem takes to judge a full answer table. Clause makes the clue
 * data, which LevelJsonDeserializer turns into a level; that level supplies the rows, columns and
 * options for both the table and the texts. All of this, and handing the clauses to the judge,
 * happens before the timed loop, so that only GetValidationStatus is measured.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/localization/localization.h"
#include "game/puzzle/level_json_deserializer.h"

namespace {

constexpr int SIDE = 5;
constexpr int CLUES = 20;

/// Gives every choice a text, so that judging pays for its lookups as it does in play.
struct BenchTexts : ITableProvider {
    std::shared_ptr<StringTable> Table = std::make_shared<StringTable>();
    std::shared_ptr<const StringTable> ProvideTableAsync(std::string_view, std::string_view) override { return Table; }
};

/// The seven kinds in turn.
nlohmann::json Clause(int n) {
    // Numbers run from 1 to SIDE and wrap: index 7 gives 7 % 5 + 1 = 3.
    const auto key = [](const char* prefix, int index) { return prefix + std::to_string(index % SIDE + 1); };
    const auto option = [&](int row) { return key("row_", row) + key("_option_", n); };
    const char* type = std::array{"assoc", "link", "order_before", "and", "xor", "implies", "not_both"}[n % 7];
    switch (n % 7) {
        case 0: return {{"type", type}, {"suspect", key("column_", n)}, {"row", key("row_", n)}, {"value", option(n)}};
        case 1:
            return {{"type", type},
                    {"row_a", key("row_", n)},
                    {"value_a", option(n)},
                    {"row_b", key("row_", n + 1)},
                    {"value_b", option(n + 1)}};
        case 2:
            return {{"type", type},
                    {"row", key("row_", n)},
                    {"value_a", key("column_", n)},
                    {"value_b", key("column_", n + 1)}};
        // Both inner numbers leave a remainder below 3 when divided by 7, so they are plain
        // clauses and the recursion stops after one step. For n = 5 they are 37, an order_before,
        // and 36, a link.
        default: return {{"type", type}, {"clause_a", Clause(7 * n + n % 3)}, {"clause_b", Clause(7 * n + 1)}};
    }
}

void JudgeTwentyCluesOnAFullTable(benchmark::State& state) {
    nlohmann::json file{
        {"n_columns", SIDE}, {"n_rows", SIDE}, {"n_clues", CLUES}, {"solution", nlohmann::json::object()}};
    for (int n = 0; n < CLUES; ++n) file["clue_validations"].push_back(Clause(n));
    const auto level = LevelJsonDeserializer::CreateLevelModelFromJson(file.dump());

    const auto texts = std::make_shared<BenchTexts>();
    SolutionTableState table;
    for (const auto& [row, options] : level->Options()) {
        for (int column = 0; column < SIDE; ++column) {
            const std::string text = "The " + options[column];
            texts->Table->Entries[options[column]].Text = text;
            // The cell holds the text stored under the option's key, not the key itself.
            table.SolutionTable[level->Columns()[column]][row] = text;
        }
    }
    Localization::SetTableProvider(texts);

    ClueValidationSystem judge;
    judge.InitializeClueClauses(level->ClueClauses());
    for (auto _ : state) benchmark::DoNotOptimize(judge.GetValidationStatus(table, *level));
    Localization::Reset();
}
BENCHMARK(JudgeTwentyCluesOnAFullTable)->Unit(benchmark::kMillisecond);

} // namespace
