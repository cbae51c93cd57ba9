"""Ferolim heard through Orca, as a blind teacher works: real key presses on a private desktop,
and for each step what Orca says (its debug file's "SPEECH OUTPUT" lines).

Usage: test_orca_speech.py FEROLIM [FOLDER]
Exits 0 when every step was heard as wanted, 1 when one was not, 2 when the desktop or Orca
could not be started (that is a failure too, never a pass)."""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, SessionError  # noqa: E402

# A class as a spreadsheet copies it: a title row, five students, Ben's "7" is no mark.
CLASS = (
    "Name\tKA1\tKA2\tL1\tL2\n"
    "Anna\t2\t3\t4\t3\n"
    "Ben\t7\t2\t3\t3\n"
    "Cem\t1\t2\t2\t1\n"
    "Dora\t3\t3\t3\t3\n"
    "Emil\t4\t5\t4\t4\n"
)


class Listener:
    def __init__(self, session):
        self.session = session
        self.transcript = []  # (step, [utterances])
        self.failures = []

    def step(self, name, keys, wanted, unwanted=(), seconds=25):
        """Presses `keys` (xdotool names, or a callable), then waits until everything Orca said
        since matches each pattern of `wanted`; none of `unwanted` may be in it."""
        before = len(self.session.speech())
        if callable(keys):
            keys()
        else:
            self.session.key(*keys)
        deadline = time.monotonic() + seconds
        heard = []
        while time.monotonic() < deadline:
            heard = self.session.speech()[before:]
            text = " | ".join(heard)
            if all(re.search(pattern, text) for pattern in wanted):
                break
            time.sleep(0.2)
        # What follows at once belongs to the same step.
        heard = self._settle(before)
        text = " | ".join(heard)
        self.transcript.append((name, heard))
        missing = [p for p in wanted if not re.search(p, text)]
        extra = [p for p in unwanted if re.search(p, text)]
        if missing or extra:
            self.failures.append((name, missing, extra, heard))
        return heard

    def _settle(self, before, quiet=1.0, seconds=6):
        deadline = time.monotonic() + seconds
        count = len(self.session.speech())
        still = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.2)
            now = len(self.session.speech())
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= quiet:
                break
        return self.session.speech()[before:]


def put_on_clipboard(session, text):
    # xclip stays as the clipboard's owner in the background until the display ends.
    subprocess.run(
        ["xclip", "-selection", "clipboard", "-i"],
        input=text.encode(),
        env=session.env,
        stderr=subprocess.DEVNULL,  # it says so when the display ends
        check=True,
        timeout=10,
    )


def run(ferolim, folder):
    session = Session(folder)
    listener = Listener(session)
    try:
        session.start()
        session.start_program([ferolim], {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        say = listener.step
        say(
            "start, first field",
            lambda: session.focus_window("Ferolim"),
            [r"Klassenarbeit 1 Text"],
            [r"Klassenarbeit Text"],
        )
        say("Alt+Z (zwei)", ["alt+z"], [r"zwei, ausgewählt"])
        say("Tab into an empty field", ["Tab"], [r"Klassenarbeit 2 Text"])
        say("Shift+Tab back into an empty field", ["shift+Tab"], [r"Klassenarbeit 1 Text"])
        # The Info page's example: 3 and 2 for the class tests, 4, 3, 5, 3 for the others; Tab
        # walks on from the fifth field to the button.
        say("typing the marks", ["3", "2", "4", "3", "5", "3"], [r"sonstige Leistung 5 Text"])
        say("Tab to the button", ["Tab"] * 35, [r"Berechne Note"])
        say(
            'Enter on "Berechne Note"',
            ["Return"],
            [r"Durchschnitt 3,375", r"Note 3\b"],
            [r"bad content"],
        )
        say('Enter on "Neue Eingabe"', ["Return"], [r"Klassenarbeit 1 Text"])
        say("typing a 7 and the other marks", ["7", "2", "4", "3", "5", "3"],
            [r"sonstige Leistung 5 Text"])
        say("Tab to the button again", ["Tab"] * 35, [r"Berechne Note"])
        say("Enter with a 7 in a field", ["Return"], [r"„7“ ist keine Note"])
        say("Ctrl+Tab", ["ctrl+Tab"], [r"Punkte mit Wichtung"])
        say("Ctrl+Tab to Klasse", ["ctrl+Tab", "ctrl+Tab", "ctrl+Tab"], [r"\bKlasse\b"])
        put_on_clipboard(session, CLASS)
        say(
            '"Klasse", Ctrl+V: the status line and the first cell',
            ["ctrl+v"],
            [r"5 Schüler eingefügt, 1 davon mit Fehler", r"\bAnna\b", r"Noten 2 \| 3 4 3"],
        )
        say('"Klasse", the first result cell', ["Right"], [r"Durchschnitt der Klassenarbeiten 2,000"])
        say('"Klasse", Right arrow', ["Right"], [r"Durchschnitt der sonstigen Leistungen 3,333"])
        say('"Klasse", Down arrow to a refused row', ["Down"], [r"\bBen\b", r"„7“ ist keine Note"])
        say('"Klasse", Down arrow', ["Down"], [r"\bCem\b", r"Durchschnitt der sonstigen Leistungen"])
        say('"Klasse", Left arrow', ["Left"], [r"Durchschnitt der Klassenarbeiten 1,000"])
        say('"Klasse", Tab to "Ergebnisse kopieren"', ["Tab", "Tab"], [r"Ergebnisse kopieren"])
        say('"Ergebnisse kopieren"', ["space"], [r"\bkopiert\b"])
    except SessionError as error:
        print("FAIL: the screen reader test could not run: %s" % error, file=sys.stderr)
        return 2
    finally:
        session.stop()

    return report(listener, session)


def report(listener, session):
    """Prints what was heard at each step and each step that failed; returns the exit status."""
    for name, heard in listener.transcript:
        print("%-40s %s" % (name, " | ".join(heard)))
    for name, missing, extra, heard in listener.failures:
        print("FAIL: %s: wanted %s, not wanted %s; Orca said: %s"
              % (name, missing, extra, " | ".join(heard) or "nothing"), file=sys.stderr)
    if listener.failures:
        print("Orca's debug file: %s" % session.debug_file, file=sys.stderr)
        return 1
    return 0


def work_folder(given, prefix):
    """The test's own folder: the one given, made where missing, else a new one."""
    if given:
        folder = os.path.abspath(given)
        os.makedirs(folder, exist_ok=True)
        return folder
    return tempfile.mkdtemp(prefix=prefix)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    ferolim = os.path.abspath(sys.argv[1])
    return run(ferolim, work_folder(sys.argv[2] if len(sys.argv) > 2 else None, "ferolim-orca-"))


if __name__ == "__main__":
    sys.exit(main())
