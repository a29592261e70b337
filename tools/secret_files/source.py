"""Reads the hand-written source of a secret file. The format is described in author.py."""

import json
import re
from dataclasses import dataclass
from pathlib import Path

from logic import CONNECTIVES, Clause, Grid

ROOT = Path(__file__).resolve().parents[2]
LANGUAGES = json.loads((ROOT / "content/strings/locales.json").read_text(encoding="utf-8"))["locales"]
MAX_CODE_LENGTH = 16  # all that the game's text field takes
MAX_CHOICE_LENGTH = 14
CONNECTIVE_WORDS = {"and": "AND", "xor": "XOR", "implies": "IMPLIES", "not_both": "NOR"}
TEXT_FIELDS = ("title", "notes", "task", "closing")


class SourceError(Exception):
    pass


@dataclass
class Row:
    title: dict
    choices: list
    ordered: bool


@dataclass
class Clue:
    clause: Clause
    wording: dict


def translations(text):
    """Splits 'English | Spanish' by language; the first part serves for the languages that have none."""
    parts = [part.strip() for part in text.split("|")]
    if len(parts) > len(LANGUAGES) or not all(parts):
        raise SourceError(f"expected '{' | '.join(LANGUAGES)}'")
    return dict(zip(LANGUAGES, parts + parts[:1] * len(LANGUAGES)))


class Source:
    """One secret file as written. Every text is a dictionary by language."""

    def __init__(self, path):
        self.path = path
        number, self.name = path.stem.split("_", 1)
        self.number = int(number)
        self.difficulty = 1
        self.code = ""
        self.any_case = False
        self.texts = {}
        self.people = []
        self.rows = []
        self.clues = []
        for line_number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                field, _, value = line.partition(":")
                try:
                    self._read_field(field.strip(), value.strip())
                except (SourceError, ValueError) as error:
                    raise SourceError(f"{path.name}:{line_number}: {error}") from error

    @property
    def grid(self):
        return Grid(len(self.people), len(self.rows), tuple(i for i, row in enumerate(self.rows) if row.ordered))

    def _read_field(self, field, value):
        if field == "difficulty":
            self.difficulty = int(value)
        elif field in ("code", "exact code"):
            if len(value) > MAX_CODE_LENGTH:
                raise SourceError(f"a code has at most {MAX_CODE_LENGTH} characters")
            self.code, self.any_case = value, field == "code"
        elif field in TEXT_FIELDS:
            self.texts[field] = translations(value)
        elif field == "people":
            self.people = [translations(person) for person in value.split(",")]
        elif field in ("row", "ordered row"):
            self._read_row(value, ordered=field == "ordered row")
        elif field == "clue":
            self.clues.append(Clue(self._parse_clause(value), {}))
        elif field in LANGUAGES and self.clues:
            self._check_highlights(value, self.clues[-1].clause, field)
            self.clues[-1].wording[field] = value
        else:
            raise SourceError(f"unexpected field '{field}'")

    def _read_row(self, value, ordered):
        title, _, choices = value.partition(":")
        row = Row(translations(title), [translations(choice) for choice in choices.split(",")], ordered)
        if len(row.choices) != len(self.people):
            raise SourceError("a row needs one choice for each of the people")
        self.rows.append(row)
        for language in LANGUAGES:
            texts = [choice[language].lower() for each in self.rows for choice in each.choices]
            for text in texts:
                if len(text) > MAX_CHOICE_LENGTH or texts.count(text) > 1:
                    raise SourceError(f"the choice '{text}' is repeated or longer than {MAX_CHOICE_LENGTH} characters")

    def _check_highlights(self, wording, clause, language):
        """A wording must highlight everyone and everything that its logic names, and nothing else."""
        people, choices = [], []
        for leaf in clause.leaves():
            operands = leaf.operands
            if leaf.kind == "assoc":
                people.append(self.people[operands[0]])
                choices.append(self.choice(*operands[1:]))
            elif leaf.kind == "link":
                choices += [self.choice(*operands[:2]), self.choice(*operands[2:])]
            else:
                people += [self.people[column] for column in operands[1:]]
        for pattern, labels in ((r"\[(.*?)\]", people), (r"\{(.*?)\}", choices)):
            expected = {label[language].lower() for label in labels}
            found = {text.lower() for text in re.findall(pattern, wording)}
            if found != expected:
                raise SourceError(f"highlights {sorted(found)}, but the logic names {sorted(expected)}")

    def choice(self, row, index):
        return self.rows[row].choices[index]

    def _find_person(self, name):
        return self._find(name, {person["en"]: column for column, person in enumerate(self.people)})

    def _find_choice(self, text):
        places = {choice["en"]: (r, c) for r, row in enumerate(self.rows) for c, choice in enumerate(row.choices)}
        return self._find(text, places)

    def _find_ordered_row(self, title):
        return self._find(title, {row.title["en"]: r for r, row in enumerate(self.rows) if row.ordered})

    @staticmethod
    def _find(label, known):
        if label not in known:
            raise SourceError(f"'{label}' is none of: {', '.join(known)}")
        return known[label]

    def _parse_clause(self, text):
        for kind, word in CONNECTIVE_WORDS.items():
            a, found, b = text.partition(f" {word} ")
            if found:
                return Clause(kind, (self._parse_leaf(a), self._parse_leaf(b)))
        return self._parse_leaf(text)

    def _parse_leaf(self, text):
        if match := re.fullmatch(r"(.+) (!?)= (.+)", text):
            return Clause("assoc", (self._find_person(match[1]), *self._find_choice(match[3])), bool(match[2]))
        if match := re.fullmatch(r"(.+) (!?)~ (.+)", text):
            return Clause("link", (*self._find_choice(match[1]), *self._find_choice(match[3])), bool(match[2]))
        if match := re.fullmatch(r"(.+) < (.+) @ (.+)", text):
            people = self._find_person(match[1]), self._find_person(match[2])
            return Clause("order_before", (self._find_ordered_row(match[3]), *people))
        raise SourceError(f"cannot read the logic '{text}'")

    def notation(self, clause):
        """The clause as a source writes it."""
        operands, negation = clause.operands, "!" if clause.negated else ""
        if clause.kind in CONNECTIVES:
            return f" {CONNECTIVE_WORDS[clause.kind]} ".join(self.notation(leaf) for leaf in operands)
        if clause.kind == "assoc":
            return f"{self.people[operands[0]]['en']} {negation}= {self.choice(*operands[1:])['en']}"
        if clause.kind == "link":
            return f"{self.choice(*operands[:2])['en']} {negation}~ {self.choice(*operands[2:])['en']}"
        row, a, b = operands
        return f"{self.people[a]['en']} < {self.people[b]['en']} @ {self.rows[row].title['en']}"
