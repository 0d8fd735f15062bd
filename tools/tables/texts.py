"""Texts of the Language table and the NPC lines of the NpcLevel table, from language_texts.json.

language_texts.json holds one entry per Language row that the game reads: "row" (numbered from 1,
the row the screens read) and a text per language column; rows it leaves out are empty. The RU and
DE columns, which no system language chooses, repeat English unless an entry gives them. An entry
with "npcLevel" is an NPC line of that level: "npcLine" "start" is shown before the level, "pass"
after it is passed. "{STORE_LINK}" stands for the store page; "note" is for the reader only.
"""

import json
import os
import re

LANGUAGE_COLUMNS = ["En", "Cn", "Portuguese", "Spanish", "Korean", "Traditional", "RU", "DE"]
# The columns that a system language chooses; each must be translated.
TRANSLATED = ["En", "Cn", "Traditional", "Korean", "Spanish", "Portuguese"]
UNCHOSEN = ["RU", "DE"]
NPC_LINE_TYPES = ["start", "pass"]

STORE_LINK = "https://play.example.com/quellmark"
STORE_LINK_TOKEN = "{STORE_LINK}"

# What a translation must keep exactly as English has it: placeholders, rich-text tags, line breaks.
MARKUP = re.compile(r"\{[^}]*\}|<[^>]*>|\n")

KEYS = {"row", "note", "npcLevel", "npcLine"} | set(LANGUAGE_COLUMNS)


def markup(text):
    return sorted(MARKUP.findall(text))


def problems(entries):
    """What is wrong with the entries, as lines naming the row."""
    found, previous = [], 0
    for entry in entries:
        row = entry.get("row")
        if not isinstance(row, int) or row <= previous:
            found.append(f"row {row}: rows must be whole numbers in rising order (after {previous})")
            continue
        previous = row
        for key in sorted(set(entry) - KEYS):
            found.append(f"row {row}: unknown key {key}")
        for column in TRANSLATED:
            if not entry.get(column):
                found.append(f"row {row}: no {column} text")
            elif markup(entry[column]) != markup(entry["En"]):
                found.append(f"row {row}: {column} must keep English's placeholders, tags and line breaks")
        if ("npcLevel" in entry) != ("npcLine" in entry) or entry.get("npcLine", "start") not in NPC_LINE_TYPES:
            found.append(f"row {row}: an NPC line needs npcLevel and npcLine (start or pass)")
    npc = [entry for entry in entries if "npcLevel" in entry]
    # The NpcLevel table alternates a level's start line with its pass line.
    for index, entry in enumerate(npc):
        if entry.get("npcLine") != NPC_LINE_TYPES[index % 2] or entry["npcLevel"] != npc[index - index % 2]["npcLevel"]:
            found.append(f"row {entry['row']}: NPC lines go in pairs, the start line then the pass line of one level")
    return found


def load():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "language_texts.json"), encoding="utf-8") as source:
        entries = json.load(source)
    found = problems(entries)
    if found:
        raise SystemExit("language_texts.json:\n  " + "\n  ".join(found))
    return entries


def column_text(entry, column):
    """The entry's text in one column of the table (RU and DE default to English)."""
    text = entry.get(column, entry["En"] if column in UNCHOSEN else "")
    return text.replace(STORE_LINK_TOKEN, STORE_LINK)


ENTRIES = load()
