#!/usr/bin/python3
"""A blind learner's session, heard through a real AT-SPI client.

Runs inside a private session bus under Xvfb. Starts the AT-SPI bus and registry, starts the
program with its accessibility bridge always on and the clock fixed, and then does what a
screen reader user does: presses the painted buttons through their Press action, types answers
and Enter with real key events, and listens to what the program tells the client. Asserts that
every field of pages 1-7 has its name, that each evaluation puts the verdict on the object
the learner is on, and that the worked solution reads cleanly. Prints what the client heard
for each evaluation.

Usage: screenreader_client.py <Korvina> <libfaketime.so>
"""

import os
import re
import shutil
import subprocess
import sys
import time
from fractions import Fraction

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

FAKE_START = "@2024-03-11 09:15:00"
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
VERDICT_RIGHT = "Richtig!"
VERDICT_WRONG = "Leider falsch!"
TITLE_NAME = "Seitentitel"
INSTRUCTION_NAME = "Arbeitsanweisung"
FORM_BOX_NAME = "Form der Ergebnismatrix"
PAGE_BUTTONS = {
    1: "Transponierte Matrix",
    2: "Addition / Subtraktion",
    3: "Multiplikation mit Skalar",
    4: "Matrizen - Multiplikation",
    5: "Determinanten",
    6: "Inverse Matrix",
    7: "Spezielle Matrizen",
}
ZERO_REASONS = [
    "Nullzeile",
    "Nullspalte",
    "Zwei Zeilen gleich",
    "Zwei Spalten gleich",
    "Zwei Zeilen proportional",
    "Zwei Spalten proportional",
]
FORM_ITEMS = ["1x2-Matrix", "1x3-Matrix", "2x1-Matrix", "2x2-Matrix", "2x3-Matrix", "3x1-Matrix",
              "3x2-Matrix", "3x3-Matrix", "nicht definiert"]
CELL_NAME = re.compile(r"^Zeile [123], Spalte [123]$")

failures = []
children = []


def fail_now(message):
    print("FAILED: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        print("FAILED: " + message, flush=True)
        failures.append(message)
    return condition


# ---- the buses


def start_accessibility_bus():
    """The AT-SPI bus beside the session bus; without it nothing here means anything."""
    launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None)
    if launcher is None:
        fail_now("no at-spi-bus-launcher (Debian package at-spi2-core)")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        fail_now("no session bus: run this under dbus-run-session")
    children.append(subprocess.Popen([launcher, "--launch-immediately"]))
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True)
        if reply.returncode == 0 and "unix:" in reply.stdout:
            return
        time.sleep(0.1)
    fail_now("the AT-SPI bus did not start within 20 s")


def start_program(program, faketime):
    env = dict(os.environ)
    env.update({
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_QPA_PLATFORM": "xcb",
        "LD_PRELOAD": faketime,
        "FAKETIME": FAKE_START,
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
    })
    children.append(subprocess.Popen([program], env=env, cwd=os.path.dirname(program)))


# ---- listening


class Ear:
    """Every event a screen reader acts on, in the order it came."""

    KINDS = ["focus:", "object:state-changed:focused", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:announcement",
             "object:state-changed:showing"]

    def __init__(self):
        self.heard = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            source = event.source
            role = source.getRoleName() if source else "?"
            name = source.name if source else ""
        except Exception:  # the object may be gone already
            role, name = "?", ""
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        if event.type.startswith("object:state-changed:showing") and not event.detail1:
            return
        data = event.any_data if isinstance(event.any_data, str) else ""
        if role == "notification":
            # What a screen reader reads out for a shown notification: the text inside it.
            data = " ".join(c.name for c in descendants(source) if c.name)
        self.heard.append((str(event.type), role, name, data, source))

    def clear(self):
        pump(0.2)
        self.heard = []


def pump(seconds, until=None):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        if time.monotonic() >= deadline:
            return until() if until is not None else True
        time.sleep(0.02)


# ---- the tree


def find_application(name, seconds=30):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                found.append(app)
                return True
        return False

    if not pump(seconds, look):
        fail_now("no application named %s on the AT-SPI bus" % name)
    return found[0]


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def named(app, role, name):
    for obj in descendants(app):
        if obj.getRole() == role and obj.name == name and showing(obj):
            return obj
    return None


def board_words(app):
    board = named(app, pyatspi.ROLE_STATIC, "Tafel") or named(app, pyatspi.ROLE_LABEL, "Tafel")
    if board is None:
        fail_now("no board named Tafel")
    return board.description


def press(app, name):
    button = named(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail_now("no button named %s" % name)
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            pump(0.5)
            return
    fail_now("button %s has no Press action" % name)


def text_of(obj):
    try:
        text = obj.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return ""


def focused(app):
    for obj in descendants(app):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
    return None


# ---- keys


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    pump(0.3)


def type_number(value):
    subprocess.run(["xdotool", "type", "--delay", "20", "--", str(value)], check=True)


def focus_window():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Korvina$"],
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.split():
            window = found.stdout.split()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
            pump(0.3)
            return
        time.sleep(0.1)
    fail_now("no window named Korvina")


# ---- exercises read from the board's words


def matrix(words, label):
    found = re.search(re.escape(label) + r" = \(([^)]*)\)", words)
    if not found:
        fail_now("no matrix %s in %r" % (label, words))
    return [[int(v) for v in row.split(",")] for row in found.group(1).split(";")]


def det(m):
    if len(m) == 2:
        return m[0][0] * m[1][1] - m[0][1] * m[1][0]
    return sum((-1) ** j * m[0][j] * det([row[:j] + row[j + 1:] for row in m[1:]])
               for j in range(3))


def adjugate(m):
    n = len(m)
    if n == 2:
        return [[m[1][1], -m[0][1]], [-m[1][0], m[0][0]]]
    return [[(-1) ** (i + j) * det([r[:i] + r[i + 1:] for k, r in enumerate(m) if k != j])
             for j in range(n)] for i in range(n)]


def proportional(u, v):
    if not any(u) or not any(v):
        return False
    ratios = set()
    for a, b in zip(u, v):
        if (a == 0) != (b == 0):
            return False
        if a:
            ratios.add(Fraction(a, b))
    return len(ratios) == 1


def shown_reasons(m):
    rows = [tuple(r) for r in m]
    cols = [tuple(c) for c in zip(*m)]

    def pairs(lines, test):
        return any(test(lines[i], lines[j]) for i in range(len(lines))
                   for j in range(i + 1, len(lines)))

    return {
        "Nullzeile": any(not any(r) for r in rows),
        "Nullspalte": any(not any(c) for c in cols),
        "Zwei Zeilen gleich": pairs(rows, lambda a, b: a == b),
        "Zwei Spalten gleich": pairs(cols, lambda a, b: a == b),
        "Zwei Zeilen proportional": pairs(rows, proportional),
        "Zwei Spalten proportional": pairs(cols, proportional),
    }


# ---- a session


def form_box(app):
    """The showing combo box whose label, or whose name before a choice, is the form box's."""
    for obj in descendants(app):
        if obj.getRole() == pyatspi.ROLE_COMBO_BOX and showing(obj) and FORM_BOX_NAME in (
                [obj.name] + labels_of(obj)):
            return obj
    return None


def labels_of(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def choose_form(app, item):
    box = form_box(app)
    check(box is not None, "a form box named %r" % FORM_BOX_NAME)
    if box is None:
        return
    for _ in range(len(FORM_ITEMS) + 1):
        now = current_item(box)
        if now == item:
            return
        forward = now not in FORM_ITEMS or FORM_ITEMS.index(now) < FORM_ITEMS.index(item)
        keys("Next" if forward else "Prior")
    fail_now("the form box never showed %s" % item)


def current_item(box):
    # On Linux Qt names a combo box by its chosen item.
    box.clear_cache()
    return box.name


def check_field_names(app, page):
    fields = [o for o in descendants(app)
              if o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
                                 pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON)
              and showing(o)]
    names = [o.name for o in fields]
    for o in fields:
        check(o.name, "page %d: a nameless %s showing %r" % (page, o.getRoleName(), text_of(o)))
        if o.getRole() == pyatspi.ROLE_COMBO_BOX:
            check(FORM_BOX_NAME in labels_of(o), "page %d: the form box is labelled %r" % (
                page, FORM_BOX_NAME))
    check(TITLE_NAME in names, "page %d: the title is named %r" % (page, TITLE_NAME))
    check(INSTRUCTION_NAME in names, "page %d: the instruction is named %r" % (page,
                                                                            INSTRUCTION_NAME))
    return fields


def visit_pages(app):
    for page in range(1, 8):
        press(app, PAGE_BUTTONS[page])
        if page <= 4:
            # A result form makes the grid appear.
            keys("Next", "Next", "Next", "Next")
        fields = check_field_names(app, page)
        names = sorted(o.name for o in fields if o.getRole() != pyatspi.ROLE_COMBO_BOX)
        print("page %d fields: %s" % (page, ", ".join(names)), flush=True)
        cells = [n for n in names if CELL_NAME.match(n)]
        if page <= 4:
            check(form_box(app) is not None,
                  "page %d: a form box labelled %r" % (page, FORM_BOX_NAME))
            check(cells or "Ergebnis" in names, "page %d: named grid cells" % page)
        if page == 5 and "der Grund" not in board_words(app):
            check("det A" in names, "page 5: the value field is named det A")
        if page == 6:
            check("det A" in names, "page 6: the field under the fraction bar is named det A")
            check(len(cells) in (4, 9), "page 6: the adjugate's cells are named")


def evaluate(app, ear, label, prepare, commit):
    """Runs one evaluation; asserts that a notification reads out the verdict, the correct
    result after a wrong answer and then the new exercise, and that the learner was not moved."""
    prepare()
    ear.clear()
    commit()
    notices = []

    def spoken():
        notices[:] = [h for h in ear.heard if h[1] == "notification" and
                      (VERDICT_RIGHT in h[3] or VERDICT_WRONG in h[3])]
        return bool(notices)

    pump(5, spoken)
    pump(0.5)
    print("%s:" % label, flush=True)
    for kind, role, name, data, _ in ear.heard:
        # What a screen reader acts on: focus changes and notifications; the rest is the
        # grid being built anew.
        if kind.startswith("focus:"):
            print('  focus: %s "%s"' % (role, name), flush=True)
        elif role == "notification":
            print('  notification shown, reads: "%s"' % data, flush=True)
    if not check(notices, "%s: no notification reads out the verdict" % label):
        return None
    if not check(len(notices) == 1, "%s: the verdict is read out once" % label):
        return None
    after = ear.heard[ear.heard.index(notices[0]) + 1:]
    check(not [h for h in after if h[0].startswith("focus:")],
          "%s: the focus moved after the verdict" % label)
    words = notices[0][3]
    check("Neue Aufgabe: " in words, "%s: the new exercise follows the verdict" % label)
    check(words == board_words(app), "%s: the notice and the board say the same" % label)
    return words


def sum_answer(words):
    a, b = matrix(words, "A"), matrix(words, "B")
    if len(a) != len(b) or len(a[0]) != len(b[0]):
        return None
    sign = 1 if "A plus B" in words else -1
    return [[x + sign * y for x, y in zip(ra, rb)] for ra, rb in zip(a, b)]


def answer_grid(values):
    for k, v in enumerate(v for row in values for v in row):
        if k:
            keys("Tab")
        type_number(v)


def page_two(app, ear):
    press(app, PAGE_BUTTONS[2])

    def prepare(right):
        words = board_words(app)
        result = sum_answer(words)
        if result is None:
            choose_form(app, "nicht definiert" if right else "1x2-Matrix")
            if not right:
                answer_grid([[0, 0]])
        else:
            choose_form(app, "%dx%d-Matrix" % (len(result), len(result[0])))
            answer_grid(result if right else [[v + 1 for v in row] for row in result])

    for right, verdict in ((True, VERDICT_RIGHT), (False, VERDICT_WRONG)):
        label = "page 2, %s" % ("right" if right else "wrong")
        heard = evaluate(app, ear, label, lambda: prepare(right), lambda: keys("Return"))
        check(heard is None or heard.startswith(verdict), "%s: verdict %s" % (label, verdict))


def page_five(app, ear):
    press(app, PAGE_BUTTONS[5])

    def until_zero_reason():
        for _ in range(40):
            if "der Grund" in board_words(app):
                return
            field = focused(app)
            check(field is not None and field.name == "det A", "page 5: the value field is det A")
            type_number(det(matrix(board_words(app), "A")))
            keys("Return")
        fail_now("page 5 gave no zero-reason exercise")

    def answer(right):
        reasons = shown_reasons(matrix(board_words(app), "A"))
        press(app, [r for r in ZERO_REASONS if reasons[r] == right][0])

    for right, verdict in ((True, VERDICT_RIGHT), (False, VERDICT_WRONG)):
        label = "page 5, %s (answer button)" % ("right" if right else "wrong")
        heard = evaluate(app, ear, label, until_zero_reason, lambda: answer(right))
        check(heard is None or heard.startswith(verdict), "%s: verdict %s" % (label, verdict))


def page_six(app, ear):
    press(app, PAGE_BUTTONS[6])

    def prepare(right):
        a = matrix(board_words(app), "A")
        d = det(a)
        type_number(d if right else d + 1)
        keys("Tab")
        answer_grid(adjugate(a))

    for right, verdict in ((True, VERDICT_RIGHT), (False, VERDICT_WRONG)):
        label = "page 6, %s" % ("right" if right else "wrong")
        heard = evaluate(app, ear, label, lambda: prepare(right), lambda: keys("Return"))
        check(heard is None or heard.startswith(verdict), "%s: verdict %s" % (label, verdict))


def rows_inside_parentheses(words):
    """Whether a "; " stands inside a matrix, where it would read like the clauses between."""
    depth = 0
    bars = False
    for c in words:
        depth += {"(": 1, ")": -1}.get(c, 0)
        bars = not bars if c == "|" else bars
        if c == ";" and (depth > 0 or bars):
            return True
    return False


def solution_window(app):
    """The worked solution of the last answer, opened with Ctrl+L and read as a whole."""
    keys("ctrl+l")
    window = None

    def look():
        nonlocal window
        # A top-level window of the application, beside the main window.
        tops = (app.getChildAtIndex(i) for i in range(app.childCount))
        window = next((o for o in tops if o is not None and o.name == "Lösungsweg" and showing(o)),
                      None)
        return window is not None

    if not check(pump(10, look), "Ctrl+L shows a window named Lösungsweg"):
        return
    words = window.description
    print("solution window: %r" % words, flush=True)
    check(words.startswith("Lösungsweg: "), "the solution window reads its heading first")
    check("Deine Antwort (falsch)" in words, "the solution window reads the wrong answer")
    check(not rows_inside_parentheses(words), "matrix rows read apart from the clauses")
    check(re.search(r"/\([^)]*\[", words) is None, "no mark inside a fraction")
    check(max(len(line) for line in words.splitlines()) <= 200, "no step read as one long line")
    keys("Escape")
    check(pump(5, lambda: not showing(window)), "Escape closes the solution window")


def main():
    if len(sys.argv) != 3:
        fail_now("usage: screenreader_client.py <Korvina> <libfaketime.so>")
    for tool in ("xdotool", "dbus-send"):
        if shutil.which(tool) is None:
            fail_now("%s is missing" % tool)
    start_accessibility_bus()
    ear = Ear()
    start_program(os.path.abspath(sys.argv[1]), sys.argv[2])
    app = find_application("Korvina")
    focus_window()
    visit_pages(app)
    page_two(app, ear)
    page_five(app, ear)
    page_six(app, ear)
    solution_window(app)
    keys("Escape")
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
        for child in reversed(children):
            child.terminate()
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
    sys.exit(status)
