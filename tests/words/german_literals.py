#!/usr/bin/env python3
"""Fails when a string literal in the program's sources looks German: every German word the
trainer shows or speaks belongs in words/de.words (or the catalogue in texts/).

    german_literals.py ROOT ALLOWED [FOLDER ...]

scans FOLDER ... under ROOT (by default the folders below) and prints each suspect as
path:line: "literal". A literal is suspect when it holds ä ö ü Ä Ö Ü ß (raw or as a \\u escape)
or one of the common German words in GERMAN_WORDS. Comments are skipped. ALLOWED lists the
literals that stay, one "path|literal" per line, each with its reason above it.

Limits: a German word without an umlaut and not in the list ("Tafel") passes, and so does a
sentence put together from characters or numbers; raw strings and digit separators are not
understood (the sources use none); the list is kept to words that no code name,
SQL statement or file name of the project uses, so it has few false alarms. texts/ (the catalogue),
pictures/ (the picture library), tools/ (a developer's contact sheet, not shipped) and tests/
are not scanned.
"""
import os
import re
import sys

DEFAULT_FOLDERS = ["trainer", "gauss", "platform", "engine"]
GERMAN_WORDS = {
    "und", "oder", "nicht", "ist", "sind", "ein", "eine", "einen", "der", "die", "das", "dem",
    "den", "mit", "für", "von", "zu", "bitte", "kein", "keine", "richtig", "falsch",
    "aufgabe", "lösung", "zeile", "zeilen", "spalte", "spalten", "ergebnis", "prozent",
    "undefiniert", "definiert", "wählen", "auswertung", "modus", "seite", "datei", "fenster",
}
UMLAUT = re.compile(r"[äöüÄÖÜß]|\\u00(?:[Ee]4|[Ff]6|[Ff][Cc]|[Cc]4|[Dd]6|[Dd][Cc]|[Dd][Ff])")
WORD = re.compile(r"[A-Za-zäöüÄÖÜß]+")


def literals(source):
    """(line, text) of each string literal outside comments."""
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and source[j] != c and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            if c == '"':
                yield line, source[i + 1 : j]
            i = j + 1
        else:
            if c == "\n":
                line += 1
            i += 1


def suspect(text):
    return bool(UMLAUT.search(text)) or any(w.lower() in GERMAN_WORDS for w in WORD.findall(text))


def main():
    root, allowed_file = sys.argv[1], sys.argv[2]
    folders = sys.argv[3:] or DEFAULT_FOLDERS
    allowed = set()
    with open(allowed_file, encoding="utf-8") as f:
        for entry in f:
            entry = entry.rstrip("\n")
            if entry and not entry.startswith("#"):
                allowed.add(entry)
    found = []
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as f:
                    source = f.read()
                for line, text in literals(source):
                    if suspect(text) and f"{rel}|{text}" not in allowed:
                        found.append(f'{rel}:{line}: "{text}"')
    for entry in found:
        print(entry)
    if found:
        print(f"{len(found)} German-looking literal(s): put the words into words/de.words and "
              "look them up by id (or allow them in " + os.path.basename(allowed_file) + ").")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
