#!/usr/bin/python3
"""What a blind learner hears: Debian's Orca reads the real program while a learner does one
whole exercise on each of pages 1, 4, 5 and 7 by keyboard alone, opens every other exercise page,
reviews the window, steps through the cells of page 8 and opens the form box with the mouse.

Runs inside a private session bus under Xvfb, with HOME and the XDG folders in a temporary
folder. Starts the AT-SPI bus, Orca with a speech server that writes what Orca says to a file
instead of a sound device, and the program with the clock fixed. Then presses Alt keys, Tab,
Page Up/Down, digits and Enter, and asserts what Orca said after each key, in order: every
field's name (and "leer" while it is empty, its value otherwise) on its first focus, the result
form after each change, each verdict exactly once, each page's title, instruction and first
exercise, the board in Orca's flat review, and the form box's list when a click opens it. The
board is read through AT-SPI only to know the right answer and what is to be heard.
Prints the whole transcript at the end.

Usage: orca_session.py <Korvina> <libfaketime.so>
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pyatspi  # noqa: E402

import screenreader_client as sr  # noqa: E402

ORCA = "/usr/bin/orca"
SPEECH_MODULE = "orca_transcript_speech"
FORM_BOX_NAME = "Form der Ergebnismatrix"
EMPTY_VALUE = "leer"
FORM_ITEMS = sr.FORM_ITEMS
PRODUCT_FORM_ITEMS = FORM_ITEMS + ["Skalar"]
VERDICTS = (sr.VERDICT_RIGHT, sr.VERDICT_WRONG)
# What Orca says once it listens, and for the program's window when it first shows.
ORCA_READY = "Screen reader on."
WINDOW_HEARD = "Korvina frame"
FIRST_ROW_CELL = "neue Matrix, Zeile 1, Spalte "
SPECIAL_KINDS = ["Nullmatrix", "Einheitsmatrix", "Diagonalmatrix", "Dreiecksmatrix",
                 "Symmetrische Matrix", "Schiefsymmetrische Matrix", "Spaltenmatrix",
                 "Zeilenmatrix"]

failures = []


def check(condition, message):
    if not condition:
        print("FAILED: " + message, flush=True)
        failures.append(message)
    return condition


# ---- a private home for Orca


def private_home():
    """HOME, the XDG folders and Orca's preferences in one temporary folder, so that nothing is
    read from or written to the machine's own settings."""
    home = tempfile.mkdtemp(prefix="korvina-orca-")
    dirs = {"HOME": home}
    for name, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        dirs[name] = os.path.join(home, sub)
        os.makedirs(dirs[name], mode=0o700)
    os.environ.update(dirs)
    os.environ["GSETTINGS_BACKEND"] = "memory"
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    # Orca puts its preferences folder on the module path and imports the speech server by
    # the name its settings give.
    shutil.copy(os.path.join(HERE, SPEECH_MODULE + ".py"), prefs)
    settings = {
        "general": {"speechServerFactory": SPEECH_MODULE, "firstStart": False},
        "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                 "keybindings": {}}},
        "pronunciations": {},
        "keybindings": {},
    }
    with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        json.dump(settings, f)
    return home, prefs


# ---- what Orca says


class Transcript:
    """The lines Orca's speech server wrote: 'say', 'key' or 'char', a tab, the words."""

    def __init__(self, path):
        self.path = path
        self.lines = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                self.lines = [tuple(l.rstrip("\n").split("\t", 1)) for l in f if "\t" in l]
        except FileNotFoundError:
            self.lines = []
        return self.lines

    def mark(self):
        return len(self.read())

    def settle(self, since, quiet=1.2, longest=20):
        """Waits until Orca has said nothing new for `quiet` seconds; returns what it said."""
        deadline = time.monotonic() + longest
        count, still_since = -1, time.monotonic()
        while time.monotonic() < deadline:
            sr.pump(0.1)
            now = len(self.read())
            if now != count:
                count, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                break
        return self.read()[since:]

    def wait_for(self, words, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(words in w for _, w in self.read()):
                return True
            time.sleep(0.1)
        return False


def said(lines):
    return [w for kind, w in lines if kind == "say"]


# ---- the program, driven by keys


class Learner:
    def __init__(self, app, transcript):
        self.app = app
        self.transcript = transcript
        self.heard = []

    def press(self, label, *keys):
        """Presses keys and returns what Orca said about them, without its key echo."""
        start = self.transcript.mark()
        for key in keys:
            chord(key)
        lines = self.transcript.settle(start)
        self.heard.append((label, lines))
        return said(lines)

    def type(self, label, value):
        start = self.transcript.mark()
        sr.type_number(value)
        lines = self.transcript.settle(start)
        self.heard.append((label, lines))
        return said(lines)

    def board(self):
        return sr.board_words(self.app)

    def line_text(self, name):
        field = sr.named(self.app, pyatspi.ROLE_TEXT, name) or sr.named(
            self.app, pyatspi.ROLE_ENTRY, name)
        return sr.text_of(field) if field else ""


def chord(key):
    """A key with its modifiers held as a person holds them: down first, the key a moment
    later. xdotool's own chords come within a millisecond, faster than Orca follows the keys."""
    *modifiers, last = key.split("+")
    run = lambda *args: subprocess.run(["xdotool", *args], check=True)
    for m in modifiers:
        run("keydown", m)
        sr.pump(0.2)
    run("key", last)
    for m in reversed(modifiers):
        sr.pump(0.2)
        run("keyup", m)
    sr.pump(0.3)


def one_with(words, part):
    return [w for w in words if part in w]


def expect_page(words, learner, page):
    """The title, then the instruction, then the first exercise as the board has it, in one go."""
    title = learner.line_text(sr.TITLE_NAME)
    instruction = learner.line_text(sr.INSTRUCTION_NAME)
    exercise = learner.board()
    check(title, "page %d: a title to hear" % page)
    spoken = one_with(words, title)
    check(len(spoken) == 1, "page %d: title %r spoken once, heard %r" % (page, title, words))
    if spoken:
        check(instruction and instruction in spoken[0],
              "page %d: the instruction %r follows the title, heard %r" % (
                  page, instruction, spoken[0]))
        check(exercise and spoken[0].find(exercise) > spoken[0].find(instruction) >= 0,
              "page %d: the first exercise %r follows the instruction, heard %r" % (
                  page, exercise, spoken[0]))
        check("Neue Aufgabe" not in spoken[0] and ".." not in spoken[0],
              "page %d: the opening read as a whole, heard %r" % (page, spoken[0]))


def expect_board_in_review(learner, label):
    """Orca's flat review of the whole window (the keypad's plus, pressed twice) reads the board's
    words as one of its lines."""
    board = learner.board()
    start = learner.transcript.mark()
    subprocess.run(["xdotool", "key", "--delay", "150", "KP_Add", "KP_Add"], check=True)
    lines = learner.transcript.settle(start, quiet=2.0)
    learner.heard.append(("%s: flat review" % label, lines))
    check(board in said(lines), "%s: the flat review reads the board %r, heard %r" % (
        label, board, said(lines)))


def expect_field(words, name, label, empty=False):
    """The field's name once, and for a field that holds nothing yet its value 'leer' after."""
    at = [i for i, w in enumerate(words) if w.startswith(name + " ")]
    check(len(at) == 1, "%s: field %r spoken once on its focus, heard %r" % (label, name, words))
    if at and empty:
        value = words[at[0] + 1] if at[0] + 1 < len(words) else ""
        check(value.startswith(EMPTY_VALUE), "%s: the empty field %r says %r, heard %r" % (
            label, name, EMPTY_VALUE, words))


def expect_form(words, item, label):
    spoken = one_with(words, "%s: %s" % (FORM_BOX_NAME, item))
    check(len(spoken) == 1, "%s: form %r spoken once, heard %r" % (label, item, words))
    others = [w for w in one_with(words, FORM_BOX_NAME + ":") if w not in spoken]
    check(not others, "%s: no other form spoken, heard %r" % (label, others))


def expect_verdict(words, label):
    spoken = [w for w in words if any(v in w for v in VERDICTS)]
    check(len(spoken) == 1, "%s: the verdict spoken exactly once, heard %r" % (label, words))
    return spoken[0] if spoken else ""


def cell_name(k):
    return "Zeile %d, Spalte %d" % (k // 3 + 1, k % 3 + 1)


def choose_form(learner, items, current, wanted, label):
    """Page Down / Page Up from the current item to the wanted one, each step heard."""
    while current != wanted:
        step = 1 if wanted > current else -1
        current += step
        words = learner.press("%s: %s" % (label, "Page Down" if step > 0 else "Page Up"),
                              "Next" if step > 0 else "Prior")
        expect_form(words, items[current], label)
    return current


def fill_grid(learner, values, label, first_heard):
    """Types a matrix cell by cell with Tab between them; each new field is heard by name.
    The caret stands in the first cell already; first_heard is what was said as it got there."""
    flat = [v for row in values for v in row]
    columns = len(values[0])
    expect_field(first_heard, cell_name(0), label, empty=True)
    for i, v in enumerate(flat):
        if i:
            k = (i // columns) * 3 + i % columns
            expect_field(learner.press("%s: Tab" % label, "Tab"), cell_name(k), label, empty=True)
        learner.type("%s: %s" % (label, v), v)


def form_box_by_tab(learner, items, current, label):
    """Shift+Tab from the first cell reaches the box, which says its name and its form; Tab
    goes back."""
    words = learner.press("%s: Shift+Tab" % label, "shift+Tab")
    box = [w for w in words if w.startswith(FORM_BOX_NAME) and "combo box" in w]
    check(box, "%s: the form box is reached by Shift+Tab and named, heard %r" % (label, words))
    if box:
        check(items[current] in " ".join(words),
              "%s: the box says its form %r, heard %r" % (label, items[current], words))
    expect_field(learner.press("%s: Tab" % label, "Tab"), cell_name(0), label)


def page_one(learner):
    label = "page 1"
    words = learner.press("Alt+1", "alt+1")
    expect_page(words, learner, 1)
    expect_form(words, FORM_ITEMS[0], label)
    expect_field(words, cell_name(0), label)
    a = sr.matrix(learner.board(), "A")
    transposed = [list(col) for col in zip(*a)]
    wanted = FORM_ITEMS.index("%dx%d-Matrix" % (len(transposed), len(transposed[0])))
    expect_board_in_review(learner, label)
    form_box_by_tab(learner, FORM_ITEMS, 0, label)
    first = words
    if wanted:
        choose_form(learner, FORM_ITEMS, 0, wanted, label)
        first = said(learner.heard[-1][1])
    fill_grid(learner, transposed, label, first)
    verdict = expect_verdict(learner.press("%s: Enter" % label, "Return"), label)
    check(verdict.startswith(sr.VERDICT_RIGHT), "%s: the right answer is right" % label)
    solution_window(learner, label)


def solution_window(learner, label):
    """Ctrl+L reads the worked solution's heading, then its text; Escape brings the learner back
    to the field they left, which is heard again."""
    left = sr.focused(learner.app)
    left_name = left.name if left else ""
    words = learner.press("%s: Ctrl+L" % label, "ctrl+l")
    text = " ".join(words)
    heading = text.find("Lösungsweg")
    check(heading >= 0, "%s: the solution window's heading is read, heard %r" % (label, words))
    check(text.find("Aufgabe", heading) > heading,
          "%s: the solution's text follows its heading, heard %r" % (label, words))
    words = learner.press("%s: Escape" % label, "Escape")
    check(left_name and any(w.startswith(left_name) for w in words),
          "%s: back in %r after Escape, heard %r" % (label, left_name, words))


def product(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(len(b))) for j in range(len(b[0]))]
            for i in range(len(a))]


def page_four(learner):
    label = "page 4"
    words = learner.press("Alt+4", "alt+4")
    expect_page(words, learner, 4)
    expect_form(words, PRODUCT_FORM_ITEMS[0], label)
    board = learner.board()
    a, b = sr.matrix(board, "A"), sr.matrix(board, "B")
    if len(a[0]) != len(b):
        wanted, values = PRODUCT_FORM_ITEMS.index("nicht definiert"), None
    else:
        values = product(a, b)
        if len(values) == 1 and len(values[0]) == 1:
            wanted = PRODUCT_FORM_ITEMS.index("Skalar")
        else:
            wanted = PRODUCT_FORM_ITEMS.index("%dx%d-Matrix" % (len(values), len(values[0])))
    first = words
    if wanted:
        choose_form(learner, PRODUCT_FORM_ITEMS, 0, wanted, label)
        first = said(learner.heard[-1][1])
    if PRODUCT_FORM_ITEMS[wanted] == "Skalar":
        expect_field(first, "Ergebnis", label, empty=True)
        learner.type("%s: %s" % (label, values[0][0]), values[0][0])
    elif values is not None:
        fill_grid(learner, values, label, first)
    verdict = expect_verdict(learner.press("%s: Enter" % label, "Return"), label)
    check(verdict.startswith(sr.VERDICT_RIGHT), "%s: the right answer is right" % label)


def page_five(learner):
    """Reasons for a zero determinant by number key until the page asks for a value, then the
    value into the field "det A", which is heard as it appears."""
    label = "page 5"
    words = learner.press("Alt+5", "alt+5")
    expect_page(words, learner, 5)
    for _ in range(12):
        # After an answer the board reads the verdict first, then the new exercise.
        exercise = learner.board().split("Neue Aufgabe: ")[-1]
        a = sr.matrix(exercise, "A")
        if "der Grund" not in exercise:
            break
        reasons = sr.shown_reasons(a)
        key = next(i for i, r in enumerate(sr.ZERO_REASONS) if reasons[r]) + 1
        words = learner.press("%s: %d (%s)" % (label, key, sr.ZERO_REASONS[key - 1]), str(key))
        verdict = expect_verdict(words, label)
        check(verdict.startswith(sr.VERDICT_RIGHT), "%s: the right reason is right" % label)
    else:
        sr.fail_now("%s: no exercise asked for a value" % label)
    expect_field(words, "det A", label, empty=True)
    learner.type("%s: %d" % (label, sr.det(a)), sr.det(a))
    verdict = expect_verdict(learner.press("%s: Enter" % label, "Return"), label)
    check(verdict.startswith(sr.VERDICT_RIGHT), "%s: the right value is right" % label)


def special_kind(m):
    """The button a learner would choose for the matrix as the board shows it."""
    rows, cols = len(m), len(m[0])
    if cols == 1:
        return "Spaltenmatrix"
    if rows == 1:
        return "Zeilenmatrix"
    flat = [v for row in m for v in row]
    if not any(flat):
        return "Nullmatrix"
    off = [m[i][j] for i in range(rows) for j in range(cols) if i != j]
    if not any(off):
        return "Einheitsmatrix" if all(m[i][i] == 1 for i in range(rows)) else "Diagonalmatrix"
    if all(m[i][j] == m[j][i] for i in range(rows) for j in range(cols)):
        return "Symmetrische Matrix"
    if all(m[i][j] == -m[j][i] for i in range(rows) for j in range(cols)):
        return "Schiefsymmetrische Matrix"
    return "Dreiecksmatrix"


def page_seven(learner):
    label = "page 7"
    words = learner.press("Alt+7", "alt+7")
    expect_page(words, learner, 7)
    kind = special_kind(sr.matrix(learner.board(), "A"))
    key = SPECIAL_KINDS.index(kind) + 1
    # Which kinds a matrix also shows is the engine's business; any verdict will do here.
    expect_verdict(learner.press("%s: %d (%s)" % (label, key, kind), str(key)), label)


def other_pages(learner):
    """Pages 2, 3 and 6 are opened only to hear them open; on page 2 a click opens the form box,
    whose list Orca reads as a stock combo box's, and Escape closes it."""
    for page in (2, 3, 6):
        expect_page(learner.press("Alt+%d" % page, "alt+%d" % page), learner, page)
        if page == 2:
            form_box_by_click(learner, "page 2")


def form_box_by_click(learner, label):
    box = sr.form_box(learner.app)
    if not check(box is not None, "%s: a form box to click" % label):
        return
    e = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    start = learner.transcript.mark()
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                    "click", "1"], check=True)
    lines = learner.transcript.settle(start)
    learner.heard.append(("%s: click on the form box" % label, lines))
    words = said(lines)
    check(one_with(words, FORM_BOX_NAME + " combo box expanded"),
          "%s: the opened box is named and expanded, heard %r" % (label, words))
    check(one_with(words, "List with %d items" % len(FORM_ITEMS)),
          "%s: the opened list is heard with its items, heard %r" % (label, words))
    box.clear_cache()
    if box.getState().contains(pyatspi.STATE_EXPANDED):
        learner.press("%s: Escape" % label, "Escape")


def page_eight(learner):
    """The cells of the new matrix hold the board's values: each is heard with its name and its
    value as the learner tabs on to the first row and through its first three cells."""
    label = "page 8"
    words = learner.press("Alt+8", "alt+8")
    expect_page(words, learner, 8)
    expect_board_in_review(learner, label)
    heard_cells = 0
    for _ in range(8):
        words = learner.press("%s: Tab" % label, "Tab")
        names = [w.rsplit(" text", 1)[0] for w in words if w.startswith(FIRST_ROW_CELL)]
        if not names:
            if not check(heard_cells == 0, "%s: Tab leaves the first row early, heard %r" % (
                    label, words)):
                return
            continue
        value = learner.line_text(names[0])
        check(value and any(w.startswith(value + " selected") for w in words),
              "%s: %r heard with its value %r, heard %r" % (label, names[0], value, words))
        heard_cells += 1
        if heard_cells == 3:
            return
    check(False, "%s: Tab reaches three cells of the first row" % label)


def start_orca(prefs, transcript):
    if not os.access(ORCA, os.X_OK):
        sr.fail_now("no %s (Debian package orca)" % ORCA)
    log = open(os.path.join(os.environ["HOME"], "orca.log"), "w")
    command = [sys.executable, os.path.join(HERE, "orca_launcher.py"), "-u", prefs]
    # Orca's own log of every event, for finding out why it said what it said.
    if os.environ.get("KORVINA_ORCA_DEBUG_FILE"):
        command += ["--debug-file", os.environ["KORVINA_ORCA_DEBUG_FILE"]]
    orca = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
    sr.children.append(orca)
    if not transcript.wait_for(ORCA_READY, 60):
        log.flush()
        with open(log.name) as f:
            tail = f.read()[-3000:]
        sr.fail_now("Orca did not start within 60 s (exit status %s); its output:\n%s" % (
            orca.poll(), tail))


def print_transcript(learner):
    print("What Orca said, key by key:", flush=True)
    for label, lines in learner.heard:
        spoken = [w for kind, w in lines if kind == "say"]
        print("  [%s]" % label, flush=True)
        for w in spoken:
            print("    %s" % w, flush=True)


def main():
    if len(sys.argv) != 3:
        sr.fail_now("usage: orca_session.py <Korvina> <libfaketime.so>")
    for tool in ("xdotool", "dbus-send"):
        if shutil.which(tool) is None:
            sr.fail_now("%s is missing" % tool)
    home, prefs = private_home()
    try:
        transcript = Transcript(os.path.join(home, "transcript.txt"))
        os.environ["KORVINA_ORCA_TRANSCRIPT"] = transcript.path
        sr.start_accessibility_bus()
        start_orca(prefs, transcript)
        sr.start_program(os.path.abspath(sys.argv[1]), sys.argv[2])
        app = sr.find_application("Korvina")
        sr.focus_window()
        if not transcript.wait_for(WINDOW_HEARD, 30):
            sr.fail_now("Orca never read the program's window; it said %r" % said(
                transcript.read()))
        transcript.settle(0)
        learner = Learner(app, transcript)
        # Orca's first key after start takes it long enough that Qt stops waiting for it and
        # hands the key on; a learner's first key is Shift or Alt far more often than not.
        learner.press("Shift", "shift")
        try:
            page_one(learner)
            page_four(learner)
            page_five(learner)
            page_seven(learner)
            other_pages(learner)
            page_eight(learner)
        finally:
            print_transcript(learner)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print("%d check(s) failed" % len(failures), flush=True)
        return 1
    print("all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    status = 1
    try:
        status = main()
    finally:
        for child in reversed(sr.children):
            child.terminate()
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
    sys.exit(status)
