/*
 * Counts the solutions of a level's grid, up to two, and logs what keeps the level from being a
 * sound puzzle. Solve picks the rows and clues in play; the search then narrows a table of bit
 * masks, one for each cell, by deduction and after that by trial, so that a contradiction ends a
 * branch early. Two solutions are enough to know that the answer is not unique. The checks around
 * it look for faults in the data first, then let the game's own clue judge rule on the stated
 * solution, and lastly compare that solution with what the search found.
 */
#include "check_content/solver/level_solver.h"

#include <bit>
#include <filesystem>
#include <ranges>

#include "check_content/solver/clause_constraint.h"
#include "engine/core/files.h"
#include "game/puzzle/clue_condition.h"
#include "game/puzzle/level_faults.h"

namespace {

/// Strikes out what follows from each choice being used once in the row. False when that cannot be.
bool UseEachChoiceOnce(std::vector<std::uint64_t>& cells) {
    // A single bit is a decided cell. For cells 001, 011 and 111, `taken` ends as 001, `offered`
    // as 111 and `offeredTwice` as 011, so the second loop leaves 001, 010 and 100.
    std::uint64_t taken = 0;
    std::uint64_t offered = 0;
    std::uint64_t offeredTwice = 0;
    for (const std::uint64_t cell : cells) {
        if (std::has_single_bit(cell)) {
            if (taken & cell) return false;
            taken |= cell;
        }
        offeredTwice |= offered & cell;
        offered |= cell;
    }
    // Opening offers no more choices than the row has cells, so a smaller number here means that
    // some choice has no cell left to go to.
    if (std::popcount(offered) != std::ssize(cells)) return false;

    for (std::uint64_t& cell : cells) {
        // A choice that no other cell offers has to go here. Two of them in one cell would leave
        // one without a place.
        if (const std::uint64_t onlyHere = cell & ~offeredTwice) {
            if (!std::has_single_bit(onlyHere)) return false;
            cell = onlyHere;
        }
        // `taken` dates from the first loop and lacks the cells decided in this one. Deduce calls
        // again after each change, which catches those.
        if (!std::has_single_bit(cell)) cell &= ~taken;
        if (cell == 0) return false;
    }
    return true;
}

/// Deduces as far as it can, then tries each choice of one cell, until it has seen a second solution.
class Search {
public:
    // Validations are kept only for a level without any clauses. They can end a branch but never
    // strike out a candidate, so such a level relies more on trial. Each trouble count starts at 1
    // because MostPromisingCell takes only scores above 0 and would otherwise report an undecided
    // table as full.
    Search(const PuzzleGrid& grid, std::size_t clueCount)
        : grid(grid), trouble(grid.RowCount(), std::vector(grid.ColumnCount(), 1.0)) {
        const LevelModel& level = grid.Level();
        for (const auto& clause : level.ClueClauses() | std::views::take(clueCount)) {
            if (auto constraint = clause ? ClauseConstraint::Make(*clause, grid) : nullptr) {
                constraints.push_back(std::move(constraint));
            }
        }
        if (!level.ClueClauses().empty()) return;
        for (const auto& validation : level.ClueValidations() | std::views::take(clueCount)) {
            if (validation) validations.push_back(validation);
        }
    }

    std::vector<SolutionTableState> FindUpToTwo() {
        Explore(grid.Opening());
        return solutions;
    }

private:
    // Takes the candidates by value: each trial narrows its own copy, and the caller's table needs
    // no undoing.
    void Explore(Candidates candidates) {
        if (solutions.size() == 2 || !Deduce(candidates)) return;
        const auto cell = MostPromisingCell(candidates);
        if (!MeetsConditions(candidates, !cell)) return;
        if (!cell) return solutions.push_back(grid.ToTable(candidates));

        std::uint64_t& choice = candidates[cell->Row][cell->Column];
        // `choice` refers into this call's table and is set to one bit at a time, while `untried`
        // keeps the rest: 1010 tries 0010, then 1000.
        for (std::uint64_t untried = choice; untried != 0; untried &= ~choice) {
            choice = Bit(std::countr_zero(untried));
            Explore(candidates);
        }
    }

    // Repeats until a whole round strikes out nothing, since a cell settled by a clause can settle
    // others in its row, and the other way round. A contradiction adds trouble to the cells that
    // took part in it, and those counts outlast the branch, so they steer the ones still to come.
    bool Deduce(Candidates& candidates) {
        for (Candidates before; before != candidates;) {
            before = candidates;
            for (int row = 0; row < grid.RowCount(); ++row) {
                if (UseEachChoiceOnce(candidates[row])) continue;
                for (double& cell : trouble[row]) ++cell;
                return false;
            }
            for (const auto& constraint : constraints) {
                if (constraint->Require(true, candidates)) continue;
                for (const Placement& placement : constraint->Scope()) ++trouble[placement.Row][placement.Column];
                return false;
            }
        }
        return true;
    }

    // Undecided cells may leave a validation open, so a partial table fails only when one is
    // invalidated. A full table needs each of them validated.
    bool MeetsConditions(const Candidates& candidates, bool isFull) const {
        if (validations.empty()) return true;
        const SolutionTableState table = grid.ToTable(candidates);
        return std::ranges::all_of(validations, [&](const auto& validation) {
            const ClueValidationState state = validation->ValidateClue(table, grid.Level());
            return isFull ? state == ClueValidationState::Validated : state != ClueValidationState::Invalidated;
        });
    }

    /// The undecided cell with the fewest choices for its trouble; none in a full table.
    std::optional<Placement> MostPromisingCell(const Candidates& candidates) const {
        // Trouble 3 with 2 choices scores 1.5 and beats trouble 4 with 4 choices, which scores 1.
        // On a tie the first cell in row order stays. Deduce lets no cell without choices through,
        // so the divisor is at least 1.
        std::optional<Placement> best;
        double bestScore = 0;
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int column = 0; column < grid.ColumnCount(); ++column) {
                const int choices = std::popcount(candidates[row][column]);
                const double score = trouble[row][column] / choices;
                if (choices == 1 || score <= bestScore) continue;
                best = Placement{row, column};
                bestScore = score;
            }
        }
        return best;
    }

    // Only a reference: the grid has to outlive the search, as the local one in Solve does.
    const PuzzleGrid& grid;
    std::vector<std::unique_ptr<ClauseConstraint>> constraints;
    ClueValidationList validations;
    /// How often each cell had a part in a dead end. Trying those first keeps the search from going
    /// through every filling of the rows that have nothing to do with it.
    std::vector<std::vector<double>> trouble;
    std::vector<SolutionTableState> solutions;
};

/// Counts the errors that it logs.
class Complaints {
public:
    explicit Complaints(const std::string& name) : name(name) {}

    template <class... Args>
    void Add(fmt::format_string<Args...> text, Args&&... args) {
        Log::Error("{}: {}", name, fmt::format(text, std::forward<Args>(args)...));
        ++count;
    }
    int Count() const { return count; }

private:
    // Refers to the caller's string, which has to outlive this object.
    const std::string& name;
    int count = 0;
};

// The message is put together from up to three parts, such as "several solutions before the new
// evidence" or "one solution, but not the stated one".
void ExpectStatedSolution(Complaints& complaints, const LevelModel& level, Evidence evidence) {
    const SolverResult result = Solve(level, evidence);
    if (result.IsStated) return;
    complaints.Add("{}{}{}", Describe(result.Count), evidence == Evidence::Before ? " before the new evidence" : "",
                   result.Count == SolutionCount::One ? ", but not the stated one" : "");
}

// Fills a table with the option texts of the stated solution and asks the game's validation system
// about it, independently of the search.
void ExpectEveryClueTicked(Complaints& complaints, const LevelModel& level) {
    SolutionTableState table{};
    for (const auto& entry : level.SolutionTable())
        table.SolutionTable[entry.Column][entry.Row] = level.GetOption(entry.Value);

    ClueValidationSystem judge;
    judge.Initialize(level.ClueValidations());
    judge.InitializeClueClauses(level.ClueClauses());
    for (const auto& [clue, status] : judge.GetValidationStatus(table, level)) {
        // Clues are numbered from 0 here and from 1 in the message.
        if (status.state != ClueValidationState::Validated)
            complaints.Add("the solution does not tick clue {}", clue + 1);
    }
}

Data ReadData(const std::filesystem::path& file) {
    return Data::Parse(Files::Read(file), file.string());
}

/// The level.json beside a puzzle.json that takes it as its grid, as the game reads a level; else an absent value.
Data LevelOfPuzzle(const std::filesystem::path& puzzle) {
    const std::filesystem::path file = std::filesystem::path(puzzle).replace_filename("level.json");
    if (puzzle.filename() != "puzzle.json" || !is_regular_file(file)) return {};
    Data level = ReadData(file);
    // A level.json with a puzzle or a solution of its own is a grid in itself and adds nothing to
    // the one beside it.
    return level["puzzle"].Exists() || level["solution"].Exists() ? Data() : level;
}

/// Either file of a level names it, and its level.json may add to the clue logic of its grid. Any other grid
/// stands alone.
LevelModel ReadLevel(std::filesystem::path file) {
    // Both names lead to the same model: a level.json that only adds to its neighbour is swapped
    // for the puzzle.json, and its clue logic is read once the grid is in place.
    const std::filesystem::path puzzle = std::filesystem::path(file).replace_filename("puzzle.json");
    if (file.filename() == "level.json" && LevelOfPuzzle(puzzle).Exists()) file = puzzle;

    LevelModel level;
    level.SetData(LevelJsonData::Parse(Files::Read(file), file.string()));
    if (const Data around = LevelOfPuzzle(file); around.Exists()) level.ReadClueLogic(around);
    return level;
}

// The count is reported before the checks, so it is there even for a level whose faults end them
// early.
bool CheckLevelFile(const std::string& file, std::ostream& report) {
    const LevelModel level = ReadLevel(file);
    report << file << ": " << Describe(Solve(level).Count) << std::endl;
    return ExpectSoundPuzzle(file, level);
}

} // namespace

SolverResult Solve(const LevelModel& level, Evidence evidence) {
    LevelModel::Keys rows = level.Rows();
    std::size_t clueCount = std::max(level.ClueClauses().size(), level.ClueValidations().size());
    // The locked clues are the last ones, so a smaller count leaves them out: 6 clues with 2
    // locked give 4. The floor of 0 covers a level that locks more clues than it has.
    if (evidence == Evidence::Before) {
        for (const std::string& locked : level.LockedRows()) std::erase(rows, locked);
        clueCount = std::max<std::ptrdiff_t>(0, std::ssize(level.Clues()) - level.LockedClues());
    }

    const PuzzleGrid grid(level, std::move(rows));
    const auto solutions = Search(grid, clueCount).FindUpToTwo();
    // Only a single solution is compared with the stated one; otherwise IsStated keeps its
    // default, false.
    if (solutions.size() == 1) return {SolutionCount::One, grid.IsStatedSolution(solutions.front())};
    return {solutions.empty() ? SolutionCount::None : SolutionCount::Several};
}

std::string_view Describe(SolutionCount count) {
    if (count == SolutionCount::One) return "one solution";
    return count == SolutionCount::None ? "no solution" : "several solutions";
}

bool ExpectSoundPuzzle(const std::string& name, const LevelModel& level) {
    Complaints complaints(name);
    // What does not fit the grid would only be heard of again as clues that never tick.
    for (const std::string& fault : FindLevelFaults(level)) complaints.Add("{}", fault);
    if (complaints.Count() > 0) return false;

    ExpectEveryClueTicked(complaints, level);
    ExpectStatedSolution(complaints, level, Evidence::All);
    if (!level.LockedRows().empty()) ExpectStatedSolution(complaints, level, Evidence::Before);
    return complaints.Count() == 0;
}

bool CheckLevelFiles(const std::vector<std::string>& files, std::ostream& report) {
    std::size_t good = 0;
    // A bad file does not end the loop, so the later ones are still reported. One whose check
    // throws adds nothing to `good`, and the result is then false. An empty list gives true.
    for (const std::string& file : files) Guarded([&] { good += CheckLevelFile(file, report); });
    return good == files.size();
}
