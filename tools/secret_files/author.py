#!/usr/bin/env python3
"""Authoring tool for the secret files.

    author.py pick NUMBER... [--seed N]   proposes a solution and a minimal clue set for each of these files
    author.py build                       checks every source; writes content/secret_files/ and site/codes.html

A file's source is sources/NN_name.txt and its icon content/art/secret_files/name.svg. Write the theme first (down
to the rows), run `pick`, copy the clues it prints and word them, then `build`. Texts read 'English | Spanish'.

    difficulty: 2
    code: KIPPER                  in any letter case; 'exact code:' as written; no such line for an open file
    title: The Last Pie | La última empanada
    people: Nell, Otto, Vicar | Vicario
    row: Pie | Empanada: Cod | Bacalao, Eel | Anguila, Leek | Puerro
    ordered row: Hour | Hora: 7:00, 8:00, 9:00
    notes: ... | ...              typed on the start card
    task: ... | ...               optional: the instructions above the table
    closing: ... | ...            shown when the file is solved
    clue: Nell = Cod XOR Eel ~ 8:00
    en: Either [Nell] had the {cod} or the {eel} sold at {8:00}, but not both.
    es: O [Nell] pidió {bacalao} o la de {anguila} se vendió a las {8:00}, pero no ambas cosas.

[Square brackets] highlight a name and {braces} a choice. A clue must highlight just what its logic names, spelt as
in the table apart from letter case. The logic uses the English texts:

    Nell = Cod, Nell != Cod       she has it, or has not
    Eel ~ 8:00, Eel !~ 8:00       the same person has both, or not
    Nell < Otto @ Hour            her choice stands before his in that ordered row
    A AND B, A NOR B              both hold; neither holds
    A XOR B, A IMPLIES B          exactly one holds; if A holds, so does B
"""

import argparse
import hashlib
import html
import json
import random
import re
import sys
from pathlib import Path
from string import Template

from logic import CONNECTIVES, Constraint, deduced_solution, pick_clues
from source import LANGUAGES, ROOT, Source, SourceError, translations

HERE = Path(__file__).resolve().parent
MAX_DIFFICULTY = 5
DEFAULT_TASK = translations(
    "Fill in the table so that every clue holds. | Completa la tabla de modo que se cumplan todas las pistas."
)


def column_key(column):
    return f"column_{column + 1}"


def row_key(row):
    return f"row_{row + 1}"


def option_key(row, choice):
    return f"{row_key(row)}_option_{choice + 1}"


def logical_form(clause):
    operands = clause.operands
    form = {"type": clause.kind}
    if clause.kind in CONNECTIVES:
        form.update(clause_a=logical_form(operands[0]), clause_b=logical_form(operands[1]))
    elif clause.kind == "assoc":
        form.update(suspect=column_key(operands[0]), row=row_key(operands[1]), value=option_key(*operands[1:]))
    elif clause.kind == "link":
        form.update(row_a=row_key(operands[0]), value_a=option_key(*operands[:2]))
        form.update(row_b=row_key(operands[2]), value_b=option_key(*operands[2:]))
    else:
        form.update(row=row_key(operands[0]), value_a=column_key(operands[1]), value_b=column_key(operands[2]))
    if clause.negated:
        form["isNegated"] = True
    return form


def digest(code):
    return hashlib.sha256(code.encode("utf-8")).hexdigest() if code else ""


def asset_json(source):
    return {
        "isAvailable": True,
        "unlockKeyHashed": digest(source.code),
        "unlockKeyHashedCaseInsensitive": digest(source.code.lower()) if source.any_case else "",
        "levelFile": f"secret_files/levels/{source.name}.json",
        "localizationFile": f"secret_files/texts/{source.name}.json",
        "icon": f"secret_files/{source.name}",
        "difficulty": source.difficulty,
    }


def level_json(source):
    grid = source.grid
    solution = deduced_solution(grid, [Constraint(clue.clause, grid) for clue in source.clues])
    if not solution:
        raise SourceError(f"{source.path.name}: the clues do not lead to exactly one solution by deduction")
    table = {}
    for row, column, choice in sorted(solution):
        table.setdefault(column_key(column), {})[row_key(row)] = option_key(row, choice)
    return {
        "stage": 1,
        "instructions": "instructions",
        "mentalNotes": "mental_notes",
        "clueDiscovered": "clue_discovered",
        "n_columns": grid.columns,
        "n_rows": grid.rows,
        "n_clues": len(source.clues),
        "clue_validations": [logical_form(clue.clause) for clue in source.clues],
        "solution": table,
    }


def rich_text(text):
    text = re.sub(r"\[(.*?)\]", r'<style="Keyword1">\1</style>', text)
    return re.sub(r"\{(.*?)\}", r'<style="Keyword2">\1</style>', text)


def localization_json(source):
    texts = {
        "case_name": source.texts.get("title", {}),
        "instructions": source.texts.get("task", DEFAULT_TASK),
        "mental_notes": source.texts.get("notes", {}),
        "clue_discovered": source.texts.get("closing", {}),
    }
    texts.update({f"raw_{column_key(column)}": person for column, person in enumerate(source.people)})
    for index, row in enumerate(source.rows):
        texts[row_key(index)] = row.title
        texts.update({option_key(index, choice): text for choice, text in enumerate(row.choices)})
    texts.update({f"clue_{number}": clue.wording for number, clue in enumerate(source.clues, 1)})

    def entry(key, language):
        if language not in texts[key]:
            raise SourceError(f"{source.path.name}: {key} has no '{language}' text")
        return {"key": key, "value": rich_text(texts[key][language])}

    return {"locales": [{"locale": code, "entries": [entry(key, code) for key in texts]} for code in LANGUAGES]}


def format_json(value, indent=""):
    """Indented JSON that keeps each clause, text entry and solved column on one line."""
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + format_json(item, inner) for item in value) + f"\n{indent}]"
    if isinstance(value, dict) and not value.keys() & {"type", "key", row_key(0)}:
        members = (f'{inner}"{key}": {format_json(item, inner)}' for key, item in value.items())
        return "{\n" + ",\n".join(members) + f"\n{indent}}}"
    return json.dumps(value, ensure_ascii=False)


def code_card(source):
    title = source.texts["title"]
    marks = "●" * source.difficulty + "○" * (MAX_DIFFICULTY - source.difficulty)
    if source.code:
        remark = "" if source.any_case else "<small>Exactly as written</small>"
        code = f"<code>{html.escape(source.code)}</code>{remark}"
    else:
        code = "<em>No code needed</em>"
    return f"""\
      <li class="file">
        <span class="tab">No. {source.number}</span>
        <span class="marks" role="img" aria-label="Difficulty {source.difficulty} of {MAX_DIFFICULTY}">{marks}</span>
        <h2>{html.escape(title["en"])}</h2>
        <p lang="es">{html.escape(title["es"])}</p>
        <div class="slip">{code}</div>
      </li>"""


def check_distinct(sources):
    seen = {}
    for source in sources:
        for claim in (("number", source.number), ("name", source.name), ("code", source.code.lower())):
            if claim[1] and seen.setdefault(claim, source) is not source:
                raise SourceError(f"{source.path.name}: has the same {claim[0]} as {seen[claim].path.name}")


def build(paths):
    sources = [Source(path) for path in paths]
    check_distinct(sources)
    outputs = {}
    for source in sources:
        asset = asset_json(source)
        for name, document in (
            (f"secret_files/SecretFile_{source.number:02}.json", asset),
            (asset["levelFile"], level_json(source)),
            (asset["localizationFile"], localization_json(source)),
        ):
            outputs[ROOT / "content" / name] = format_json(document) + "\n"
    page = Template((HERE / "codes_template.html").read_text(encoding="utf-8"))
    outputs[ROOT / "site" / "codes.html"] = page.substitute(cards="\n".join(map(code_card, sources)))
    for path, text in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    print(f"Wrote {len(sources)} secret files.")


def pick(source, seed):
    solution, clauses = pick_clues(random.Random(f"{source.name} {seed}"), source.grid, source.difficulty)
    print(f"## {source.path.name}")
    for column, person in enumerate(source.people):
        choices = [source.choice(row, choice)["en"] for row, owner, choice in sorted(solution) if owner == column]
        print(f"# {person['en']}: {', '.join(choices)}")
    for clause in clauses:
        print(f"clue: {source.notation(clause)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("build")
    picker = commands.add_parser("pick")
    picker.add_argument("numbers", nargs="+", type=int)
    picker.add_argument("--seed", type=int, default=0)
    arguments = parser.parse_args()
    try:
        if arguments.command == "build":
            build(sorted(HERE.glob("sources/*.txt")))
            return
        for number in arguments.numbers:
            path = next(HERE.glob(f"sources/{number:02}_*.txt"), None)
            if not path:
                raise SourceError(f"there is no source numbered {number}")
            pick(Source(path), arguments.seed)
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
