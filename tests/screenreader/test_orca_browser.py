"""Ferolim in the browser heard through Orca: Chromium on the same private desktop as the window's
test (session.py), real key presses, and for each step what Orca says.

Usage: test_orca_browser.py SITE [FOLDER]
SITE is the built site (scripts/web.sh --build-only writes build-web/site). Exits 0 when every
step was heard as wanted, 1 when one was not, 2 when the desktop, Orca, the site's server or the
browser could not be started (that is a failure too, never a pass)."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, SessionError  # noqa: E402
from test_orca_speech import Listener, put_on_clipboard, report, work_folder  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHROMIUM = os.environ.get("FEROLIM_CHROMIUM", "/usr/bin/chromium")

# Three students as a spreadsheet copies them: Carla's "7" is no mark.
CLASS = (
    "Name\tKA 1\tKA 2\tN 1\tN 2\tN 3\tN 4\n"
    "Anna\t3\t2\t4\t3\t5\t3\n"
    "Bernd\t1\t2\t2\t2\t\t\n"
    "Carla\t2\t7\t3\n"
)

def serve(site, folder):
    """The site on a free port of the loopback, by the tests' own server; returns (process, url)."""
    log = open(os.path.join(folder, "server.log"), "wb")
    server = subprocess.Popen(
        ["node", os.path.join(REPO, "scripts", "web-serve.mjs"), site, "0"],
        stdout=subprocess.PIPE,
        stderr=log,
        stdin=subprocess.DEVNULL,
        text=True,
        start_new_session=True,
    )
    line = server.stdout.readline()
    found = re.search(r"http://\S+", line)
    if not found:
        server.kill()
        server.wait()
        raise SessionError("the site's server did not start: %r" % line)
    return server, found.group(0).rstrip("/") + "/"


def run(site, folder):
    session = Session(folder)
    listener = Listener(session)
    server = None
    try:
        session.start()
        server, url = serve(site, folder)
        session.start_program(
            [
                CHROMIUM,
                "--no-sandbox",
                "--disable-gpu",
                "--no-first-run",
                "--no-default-browser-check",
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                "--disable-default-apps",
                "--force-renderer-accessibility",
                "--lang=de-DE",
                "--accept-lang=de-DE",
                "--user-data-dir=" + os.path.join(folder, "chromium-profile"),
                "--window-position=0,0",
                "--window-size=1200,1000",
                url,
            ],
            {"LANGUAGE": "de"},
        )
        say = listener.step
        say(
            "start, first field",
            lambda: session.focus_window("Ferolim - Chromium", seconds=60),
            [r"Klassenarbeit 1 Eingabefeld"],
            seconds=60,
        )
        # Tab and Shift+Tab through empty fields: each field heard by its name, both ways.
        for key, field in [
            ("Tab", "sonstige Leistung 1"),
            ("Tab", "sonstige Leistung 2"),
            ("Tab", "sonstige Leistung 3"),
            ("shift+Tab", "sonstige Leistung 2"),
            ("shift+Tab", "sonstige Leistung 1"),
            ("shift+Tab", "Klassenarbeit 1"),
        ]:
            say("%s to %s" % (key, field), [key], [field + " Eingabefeld"])
        say("Shift+Tab to the page's tab", ["shift+Tab"], [r"Noten mit Wichtung"])
        say("the tab Klasse", ["End", "Left"], [r"\bKlasse\b"])
        say("Tab into the page", ["Tab"], [r"Noten mit Wichtung"])
        put_on_clipboard(session, CLASS)
        say(
            '"Klasse", Ctrl+V: the table, its first name with its row, the status line',
            ["ctrl+v"],
            [
                r"Ergebnisse der Klasse",
                r"Anna Zeilenkopf",
                r"Anna, Durchschnitt 3,280, Note 3",
                r"3 Schüler eingefügt, 1 davon mit Fehler",
            ],
        )
        say(
            '"Klasse", Right arrow: the marks read, with their title',
            ["Right"],
            [r"Noten Spaltenkopf 3\b"],
        )
        say(
            '"Klasse", Right arrow: the first result cell with its title',
            ["Right"],
            [r"Durchschnitt der Klassenarbeiten Spaltenkopf 3,000"],
        )
        say('"Klasse", Down arrow: the same column', ["Down"], [r"^1,000\b"])
        say('"Klasse", Down arrow to the refused row', ["Down"], [r"„7“ ist keine Note"])
        say(
            '"Klasse", Home: the name with its row',
            ["Home"],
            [r"Carla Zeilenkopf", r"Carla, Zeile 4, Spalte 3"],
        )
        say(
            '"Klasse", Tab leaves the table for a button',
            ["Tab"],
            [r"Tabelle wird verlassen", r"Notenspiegel \w*knopf"],
        )
    except SessionError as error:
        print("FAIL: the browser's screen reader test could not run: %s" % error, file=sys.stderr)
        return 2
    finally:
        session.stop()
        if server is not None:
            server.kill()
            server.wait()

    return report(listener, session)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    site = os.path.abspath(sys.argv[1])
    if not os.path.exists(os.path.join(site, "index.html")):
        print("FAIL: no built site in %s (scripts/web.sh --build-only)" % site, file=sys.stderr)
        return 2
    folder = work_folder(sys.argv[2] if len(sys.argv) > 2 else None, "ferolim-orca-browser-")
    return run(site, folder)


if __name__ == "__main__":
    sys.exit(main())
