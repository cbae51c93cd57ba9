"""The page "Klasse" as assistive technology finds it over AT-SPI, on a private desktop without a
screen reader: every cell of the results table with its name, the row headers with the students'
names and their rows' sentences, the column titles, the status line's text and its change
event, the radio buttons' names; and no crash, no broken tree and no warning of Qt's table
bridge over a paste, a new paste, "Neue Eingabe", moves from row to row and a change of the
calculation.

Usage: test_table_atspi.py FEROLIM [FOLDER]
Exits 0 when all holds, 1 when something does not, 2 when the desktop could not be started."""

import os
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, SessionError  # noqa: E402
from test_orca_speech import put_on_clipboard  # noqa: E402

# Two class tests chosen ("zwei"): Ben's "7" is no mark.
CLASS = (
    "Name\tKA1\tKA2\tL1\tL2\n"
    "Anna\t2\t3\t4\t3\n"
    "Ben\t7\t2\t3\t3\n"
    "Cem\t1\t2\t2\t2\n"
    "Dora\t3\t3\t3\t3\n"
)
TITLES = [
    "Noten",
    "Durchschnitt der Klassenarbeiten",
    "Durchschnitt der sonstigen Leistungen",
    "Durchschnitt",
    "Note",
]
REFUSAL = "Zeile 3, Spalte 2 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)"
# What each cell shows, row by row; Ben's refusal takes the room of his results.
CELLS = [
    ["2 3 | 4 3", "2,500", "3,500", "3,200", "3"],
    ["7 2 | 3 3", REFUSAL, "", "", ""],
    ["1 2 | 2 2", "1,500", "2,000", "1,850", "2"],
    ["3 3 | 3 3", "3,000", "3,000", "3,000", "3"],
]
NAMES = ["Anna", "Ben", "Cem", "Dora"]
SENTENCES = [
    "Anna, Durchschnitt 3,200, Note 3",
    "Ben, " + REFUSAL,
    "Cem, Durchschnitt 1,850, Note 2",
    "Dora, Durchschnitt 3,000, Note 3",
]
# The page's radio buttons as every view names them, from the layout table.
RADIOS = [
    "Noten mit Wichtung",
    "Punkte mit Wichtung",
    "Notendurchschnitt",
    "Punktedurchschnitt",
    "keine",
    "eine",
    "zwei",
    "drei",
    "vier",
    "20 %",
    "25 %",
    "30 %",
    "35 %",
    "40 %",
    "andere Wichtung",
    "Klausur 40 %",
    "Klausur 50 %",
    "Klausur: andere Wichtung",
]


class Check:
    def __init__(self):
        self.failures = []
        self.count = 0

    def equal(self, what, actual, expected):
        self.count += 1
        if actual != expected:
            self.failures.append("%s: %r, wanted %r" % (what, actual, expected))

    def true(self, what, condition):
        self.count += 1
        if not condition:
            self.failures.append(what)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def walk(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child)


def application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    raise SessionError("no application '%s' on the accessibility bus" % name)


def find(app, role, name=None, seconds=15, shown=False):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for node in walk(app):
            if (
                node.get_role() == role
                and (name is None or node.get_name() == name)
                and (not shown or showing(node))
            ):
                return node
        time.sleep(0.2)
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def check_table(check, table, cells, names, sentences, when):
    check.equal(when + ": rows", table.get_n_rows(), len(cells))
    check.equal(when + ": columns", table.get_n_columns(), len(TITLES))
    for column, title in enumerate(TITLES):
        header = table.get_column_header(column)
        check.equal(when + ": column %d's title" % column, header and header.get_name(), title)
    for row, texts in enumerate(cells):
        header = table.get_row_header(row)
        check.equal(when + ": row %d's header" % row, header and header.get_name(), names[row])
        check.equal(
            when + ": row %d's description" % row,
            header and header.get_description(),
            sentences[row],
        )
        for column, text in enumerate(texts):
            cell = table.get_accessible_at(row, column)
            refusal = text == REFUSAL
            wanted = text if refusal else TITLES[column] + " " + text
            check.equal(when + ": cell (%d, %d)" % (row, column), cell and cell.get_name(), wanted)
            # The tree holds together: the cell is where its table says it is.
            if cell is not None:
                index = cell.get_index_in_parent()
                check.true(
                    when + ": cell (%d, %d) at its index in the table" % (row, column),
                    index >= 0 and table.get_child_at_index(index) == cell,
                )


def check_tree(check, app, when):
    """Every object is the child its parent has at the index it gives."""
    count = 0
    for node in walk(app):
        parent = node.get_parent()
        if parent is None or node == app:
            continue
        index = node.get_index_in_parent()
        count += 1
        if index < 0 or parent.get_child_at_index(index) != node:
            check.failures.append(
                "%s: %s '%s' is not at its index %d in its parent"
                % (when, node.get_role_name(), node.get_name(), index)
            )
    check.true(when + ": a tree to walk", count > 100)


def run(ferolim, folder):
    session = Session(folder)
    check = Check()
    process = None
    try:
        session.start_desktop()
        os.environ.update(
            {k: session.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")}
        )
        process = session.start_program([ferolim], {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        session.focus_window("Ferolim")
        Atspi.init()
        app = application("ferolim")
        changes = []
        listener = Atspi.EventListener.new(
            lambda event: changes.append((event.source, event.type, event.any_data))
        )
        listener.register("object:text-changed:insert")
        # A reader asks every object it hears of for its place in its parent.
        sources = []
        everything = Atspi.EventListener.new(lambda event: sources.append(event.source))
        for kind in ("object:", "focus:", "window:"):
            everything.register(kind)

        session.key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+Tab", pause=1)
        session.key("alt+z", pause=0.5)
        page = find(app, Atspi.Role.PANEL, "Klasse")
        check.true("the page Klasse is named by its tab", page is not None)
        radios = [n.get_name() for n in walk(page) if n.get_role() == Atspi.Role.RADIO_BUTTON]
        check.equal("the radio buttons' names on Klasse", radios, RADIOS)

        put_on_clipboard(session, CLASS)
        session.key("ctrl+v", pause=1.5)
        pump(1)
        table = find(app, Atspi.Role.TABLE, "Ergebnisse der Klasse")
        status = find(app, Atspi.Role.STATUS_BAR, "Meldung")
        if table is None or status is None:
            check.failures.append("no results table or no status line on Klasse")
            return report(check, session)
        check_table(check, table, CELLS, NAMES, SENTENCES, "after the paste")
        wanted_status = "4 Schüler eingefügt, 1 davon mit Fehler"
        check.equal("the status line's text", status.get_text(0, -1), wanted_status)
        check.true(
            "the status line's change was told",
            any(source == status and data == wanted_status for source, _, data in changes),
        )
        check_tree(check, app, "after the paste")

        # Row moves, a new paste of other students, another calculation, a new input.
        session.key("Down", "Down", "Right", "Up", "End", "ctrl+End", "ctrl+Home", pause=0.5)
        put_on_clipboard(session, "Eva\t1\t1\t2\t2\nFritz\t2\t2\t3\t3\n")
        changes.clear()
        session.key("ctrl+v", pause=1.5)
        pump(1)
        check_table(
            check,
            table,
            [["1 1 | 2 2", "1,000", "2,000", "1,700", "2"], ["2 2 | 3 3", "2,000", "3,000", "2,700", "3"]],
            ["Eva", "Fritz"],
            ["Eva, Durchschnitt 1,700, Note 2", "Fritz, Durchschnitt 2,700, Note 3"],
            "after a new paste",
        )
        check.true(
            "the new status was told",
            any(source == status for source, _, _ in changes),
        )
        session.key("alt+n", "Down", "Up", pause=1)  # "Noten mit Wichtung" again, then moves
        session.key("alt+u", pause=1.5)  # "Punktedurchschnitt": other columns
        pump(1)
        check.true("a table after a change of calculation", table.get_n_columns() > 0)
        check_tree(check, app, "after a change of calculation")
        neu = find(app, Atspi.Role.PUSH_BUTTON, "Neue Eingabe", shown=True)
        check.true('a button "Neue Eingabe" on Klasse', neu is not None)
        if neu is not None:
            neu.do_action(0)
        pump(1.5)
        check.equal("rows after Neue Eingabe", table.get_n_rows(), 0)
        check_tree(check, app, 'after "Neue Eingabe"')
        for source in sources:
            try:
                source.get_index_in_parent()
            except GLib.Error:
                pass  # an object gone since
        pump(0.5)
        check.true("events heard", len(sources) > 50)
        check.true("Ferolim is still running", process.poll() is None)
    except SessionError as error:
        print("FAIL: the AT-SPI test could not run: %s" % error, file=sys.stderr)
        return 2
    finally:
        session.stop()
    return report(check, session)


def report(check, session):
    log = session.program_log()
    for line in log.splitlines():
        if "QAccessible" in line or "Fix my children" in line:
            check.failures.append("Ferolim warned: " + line.strip())
    for failure in check.failures:
        print("FAIL: " + failure, file=sys.stderr)
    print("%d checks, %d failed" % (check.count, len(check.failures)))
    return 1 if check.failures else 0


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    ferolim = os.path.abspath(sys.argv[1])
    if len(sys.argv) > 2:
        folder = os.path.abspath(sys.argv[2])
        os.makedirs(folder, exist_ok=True)
    else:
        folder = tempfile.mkdtemp(prefix="ferolim-atspi-")
    return run(ferolim, folder)


if __name__ == "__main__":
    sys.exit(main())
