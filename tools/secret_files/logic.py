"""Clue logic for the secret files: clauses, a solver that reasons as a player does, and a clue picker.

Everything is counted from 0. A fact (row, column, choice) says that a cell holds a choice. An unknown is a tuple
of facts of which exactly one is true: who has a choice, or what a cell holds.
"""

import itertools
from dataclasses import dataclass

CONNECTIVES = {
    "and": lambda a, b: a and b,
    "xor": lambda a, b: a != b,
    "implies": lambda a, b: b or not a,
    "not_both": lambda a, b: not a and not b,  # The game reads it as "neither ... nor".
}

# For each difficulty, the kinds to draw from; a kind listed twice comes up twice as often.
KINDS = {
    1: "assoc assoc link link link and not_both order_before",
    2: "assoc link link link and not_both xor xor order_before order_before",
    3: "assoc link link link and not_both xor xor implies implies order_before order_before",
    4: "assoc link link link and not_both xor xor xor implies implies order_before order_before",
    5: "link link link and not_both xor xor xor implies implies implies order_before order_before",
}
ATTEMPTS = 40


@dataclass(frozen=True)
class Grid:
    columns: int
    rows: int
    ordered_rows: tuple

    def facts(self):
        return set(itertools.product(range(self.rows), range(self.columns), range(self.columns)))

    def owner(self, row, choice):
        return tuple((row, column, choice) for column in range(self.columns))

    def cell(self, row, column):
        return tuple((row, column, choice) for choice in range(self.columns))


@dataclass(frozen=True)
class Clause:
    """The operands are, by kind: assoc (column, row, choice); link (row, choice, row, choice);
    order_before (row, column, column); a connective (clause, clause)."""

    kind: str
    operands: tuple
    negated: bool = False

    def leaves(self):
        return self.operands if self.kind in CONNECTIVES else (self,)

    def unknowns(self, grid):
        operands = self.operands
        if self.kind == "assoc":
            return [grid.owner(*operands[1:])]
        if self.kind == "link":
            return [grid.owner(*operands[:2]), grid.owner(*operands[2:])]
        if self.kind == "order_before":
            return [grid.cell(operands[0], column) for column in operands[1:]]
        return list(dict.fromkeys(unknown for leaf in operands for unknown in leaf.unknowns(grid)))

    def holds(self, facts):
        """Judges the clause by facts that settle all of its unknowns."""
        operands = self.operands
        if self.kind == "assoc":
            truth = (operands[1], operands[0], operands[2]) in facts
        elif self.kind == "link":
            owners = {(row, choice): column for row, column, choice in facts}
            truth = owners[operands[:2]] == owners[operands[2:]]
        elif self.kind == "order_before":
            cells = {(row, column): choice for row, column, choice in facts}
            truth = cells[operands[0], operands[1]] < cells[operands[0], operands[2]]
        else:
            truth = CONNECTIVES[self.kind](*(leaf.holds(facts) for leaf in operands))
        return truth != self.negated


def compatible(a, b):
    return a[0] != b[0] or (a[1] == b[1]) == (a[2] == b[2])


class Constraint:
    """A clause, with every way of settling its unknowns that satisfies it."""

    def __init__(self, clause, grid):
        self.clause = clause
        unknowns = clause.unknowns(grid)
        self.scope = set().union(*unknowns)
        self.ways = [
            frozenset(facts)
            for facts in itertools.product(*unknowns)
            if all(compatible(a, b) for a, b in itertools.combinations(facts, 2)) and clause.holds(facts)
        ]


def deduce(grid, constraints, possible):
    """Crosses facts out without guessing, by one clue or one row at a time; returns those still possible."""
    possible = set(possible)
    while True:
        before = len(possible)
        for constraint in constraints:
            possible -= constraint.scope.difference(*(way for way in constraint.ways if way <= possible))
        supported = set()
        for row in range(grid.rows):
            options = [[fact for fact in grid.cell(row, column) if fact in possible] for column in range(grid.columns)]
            for facts in itertools.product(*options):
                if len({choice for _, _, choice in facts}) == grid.columns:
                    supported.update(facts)
        possible = supported
        if len(possible) == before:
            return possible


def deduced_solution(grid, constraints):
    """The facts of the only solution, if deduction alone reaches it; otherwise None."""
    possible = deduce(grid, constraints, grid.facts())
    solved = len(possible) == grid.rows * grid.columns == len({fact[:2] for fact in possible})
    return possible if solved else None


def solutions(grid, constraints, possible):
    """Yields every solution, guessing where deduction runs out."""
    possible = deduce(grid, constraints, possible)
    for row, column in itertools.product(range(grid.rows), range(grid.columns)):
        cell = [fact for fact in grid.cell(row, column) if fact in possible]
        if not cell:
            return
        if len(cell) > 1:
            for guess in cell:
                yield from solutions(grid, constraints, possible.difference(cell) | {guess})
            return
    yield possible


def has_spare_clue(grid, constraints):
    for spare in constraints:
        others = [constraint for constraint in constraints if constraint is not spare]
        if len(list(itertools.islice(solutions(grid, others, grid.facts()), 2))) == 1:
            return True
    return False


def random_clause(rng, grid, kind):
    def anyone():
        return rng.randrange(grid.columns)

    if kind == "assoc":
        return Clause(kind, (anyone(), rng.randrange(grid.rows), anyone()), rng.random() < 0.2)
    if kind == "link":
        row_a, row_b = rng.sample(range(grid.rows), 2)
        return Clause(kind, (row_a, anyone(), row_b, anyone()), rng.random() < 0.1)
    if kind == "order_before":
        return Clause(kind, (rng.choice(grid.ordered_rows), *rng.sample(range(grid.columns), 2)))
    # Sides that are simple and about different things keep the sentence short and its reading plain.
    while True:
        a = random_clause(rng, grid, "assoc")
        b = random_clause(rng, grid, rng.choice(["assoc", "assoc", "link"]))
        same_choice = a.unknowns(grid) == b.unknowns(grid)
        same_cell = b.kind == "assoc" and a.operands[:2] == b.operands[:2]
        if a.operands == b.operands or (kind in ("and", "implies") and (same_choice or same_cell)):
            continue
        if a.negated + b.negated == (1 if kind == "and" else 0):
            return Clause(kind, (a, b))


def random_clue_set(rng, grid, kinds, solution):
    """Adds true clues until they give the solution away, then drops those that deduction can do without."""
    constraints = []
    possible = grid.facts()
    while possible != solution:
        kind = rng.choice(kinds)
        clause = random_clause(rng, grid, kind)
        while not clause.holds(solution):
            clause = random_clause(rng, grid, kind)
        constraints.append(Constraint(clause, grid))
        possible = deduce(grid, constraints, possible)
    for spare in rng.sample(constraints, len(constraints)):
        others = [constraint for constraint in constraints if constraint is not spare]
        if deduced_solution(grid, others):
            constraints = others
    return constraints


def pick_clues(rng, grid, difficulty):
    """Returns a solution and the most varied of several minimal clue sets that lead to it."""
    kinds = [kind for kind in KINDS[difficulty].split() if kind != "order_before" or grid.ordered_rows]
    solution = {
        (row, column, choice)
        for row in range(grid.rows)
        for column, choice in enumerate(rng.sample(range(grid.columns), grid.columns))
    }
    ideal_count = min(13, grid.rows * (grid.columns - 1))

    def merit(constraints):
        return len({constraint.clause.kind for constraint in constraints}) - abs(len(constraints) - ideal_count)

    while True:
        candidates = [random_clue_set(rng, grid, kinds, solution) for _ in range(ATTEMPTS)]
        for constraints in sorted(candidates, key=merit, reverse=True):
            if not has_spare_clue(grid, constraints):
                return solution, [constraint.clause for constraint in constraints]
