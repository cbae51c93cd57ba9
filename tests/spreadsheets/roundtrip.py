"""A class copied from LibreOffice Calc and Gnumeric into Ferolim's window and its results pasted
back, with the real programs on a virtual X server (scripts/spreadsheet-test.sh starts it).

The sheet is as a teacher keeps it: a title above, a "Nr." column, the selection from B3, a name
with a line break, class tests formatted "0,0" (they show 2,0), the other marks "0", one column
hidden and an autofilter. The test copies the selection in the spreadsheet, pastes it into
Ferolim's page "Klasse" with Ctrl+V, copies the results with Ctrl+C, pastes them into the sheet
beside the marks and reads the cells there: every average and mark must be a number, of the
value the marks the teacher sees give, beside its own student's name. Then it filters rows out
and checks that Ferolim says so before the results go back.

With a built site it does the same in Chromium, its language English beside the sheet in the
locale (a German sheet: the copy must keep its comma).

Usage: python3 roundtrip.py FEROLIM WORKDIR LOCALE [SITE]   (LOCALE de_DE.UTF-8 or en_US.UTF-8;
SITE: the browser site's folder, build-web/site)
"""

import os
import re
import subprocess
import sys
import threading
import time
from fractions import Fraction

FEROLIM, WORK, LOCALE = sys.argv[1], sys.argv[2], sys.argv[3]
SITE = sys.argv[4] if len(sys.argv) > 4 else ""
GERMAN = LOCALE.startswith("de")
PIPE = "ferolim_roundtrip_%d" % os.getpid()

# Nr., name, two class tests, four other marks (the third of them, column F, hidden).
STUDENTS = [
    (1, "Bauer, Tim", 5, 4, 2, 6, 5, 1),
    (2, "Özdemir,\nAylin (Gast)", 4, 3, 3, 2, 2, 3),
    (3, "Becker, Anna", 2, 2, 1, 2, 1, 2),
    (4, "Marx, Lea", 3, 3, 3, 3, 3, 3),
    (5, "Klein, Emma", 1, 2, 3, 4, 5, 6),
    (6, "Weiß, Jörg", 2, 3, 2, 1, 3, 2),
]
FIRST_ROW = 4  # the sheet's row of the first student; the titles in row 3
LAST_ROW = FIRST_ROW + len(STUDENTS) - 1

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, timeout=60, **options)


def clipboard(target):
    return run("xclip", "-selection", "clipboard", "-t", target, "-o").stdout


def targets():
    return clipboard("TARGETS").decode().split()


def keys(*names):
    run("xdotool", "key", "--clearmodifiers", "--delay", "60", *names)
    time.sleep(0.6)


def expected_results(student):
    """What the teacher's visible marks give: class tests at 30 %, the other marks without the
    hidden one, rounded half up (a tie names both marks)."""
    _, _, ka1, ka2, l1, _hidden, l3, l4 = student
    tests = Fraction(ka1 + ka2, 2)
    others = Fraction(l1 + l3 + l4, 3)
    average = tests * Fraction(3, 10) + others * Fraction(7, 10)
    whole = int(average)
    if average - whole == Fraction(1, 2):
        mark = "%d oder %d" % (whole, whole + 1)
    else:
        mark = whole + 1 if average - whole > Fraction(1, 2) else whole
    return [tests, others, average, mark]


def answer_dialog(title, seconds=8):
    """Presses Enter in the dialog `title` once it shows (LibreOffice asks which locale an HTML
    paste is in; "Automatic" is what a teacher leaves chosen), while the paste waits for it."""
    def press():
        end = time.time() + seconds
        while time.time() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                   capture_output=True, timeout=10).stdout.decode().split()
            if found:
                subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], timeout=10)
                time.sleep(0.5)
                subprocess.run(["xdotool", "key", "Return"], timeout=10)
                answered.append(title)
                return
            time.sleep(0.3)
        # Not found by its title: Enter to whatever has the focus, so that the paste ends.
        subprocess.run(["xdotool", "key", "Return"], timeout=10)
    answered = []
    thread = threading.Thread(target=press, daemon=True)
    thread.start()
    return thread, answered


def same_name(a, b):
    return " ".join(a.split()) == " ".join(b.split())


class Ferolim:
    """The real program on the page "Klasse" with two class tests chosen."""

    def __init__(self):
        environment = dict(os.environ, LC_ALL=LOCALE, LANGUAGE="de", QT_QPA_PLATFORM="xcb")
        self.log = open(os.path.join(WORK, "ferolim.log"), "w")
        self.process = subprocess.Popen([FEROLIM], env=environment, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        window = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--limit",
                     "1", "--name", "^Ferolim$").stdout.decode().split()[0]
        self.window = window
        run("xdotool", "windowfocus", "--sync", window)
        time.sleep(1)
        keys("ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+Tab")  # the page "Klasse"
        keys("alt+z")  # zwei Klassenarbeiten

    def paste_and_copy(self):
        keys("ctrl+v")
        keys("ctrl+c")  # the focus is on the table: every result
        return clipboard("UTF8_STRING").decode()

    def screenshot(self, name):
        screenshot(name)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=20)
        self.log.close()


def screenshot(name):
    subprocess.run(["import", "-window", "root", os.path.join(WORK, name)], timeout=30)


class Browser:
    """The browser page in Chromium, its language English, on the page "Klasse" with two class
    tests chosen."""

    def __init__(self):
        import socket
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        self.log = open(os.path.join(WORK, "browser.log"), "w")
        self.server = subprocess.Popen(["node", os.path.join(repo, "scripts", "web-serve.mjs"), SITE,
                                        str(port)], stdout=self.log, stderr=subprocess.STDOUT)
        time.sleep(1)
        environment = dict(os.environ, LANGUAGE="en", LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
        self.browser = subprocess.Popen(
            ["chromium", "--no-sandbox", "--no-first-run", "--disable-gpu", "--lang=en-US",
             "--user-data-dir=" + os.path.join(WORK, "chromium"), "--window-size=1200,900",
             "--window-position=0,0", "--app=http://127.0.0.1:%d/" % port],
            env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        window = run("timeout", "40", "xdotool", "search", "--sync", "--onlyvisible", "--limit",
                     "1", "--class", "chromium").stdout.decode().split()[0]
        self.window = window
        time.sleep(4)
        run("xdotool", "windowfocus", "--sync", window)
        # The tab list from the first field, then the page "Klasse", two class tests.
        keys("shift+Tab")
        keys("Right", "Right", "Right", "Right")
        # Into the page: the calculation's radio group, the class tests' group ("eine"), "zwei".
        keys("Tab", "Tab", "Right")

    def paste_and_copy(self):
        run("xdotool", "windowfocus", "--sync", self.window)
        keys("ctrl+v")
        keys("ctrl+c")  # the focus is on the first student: every result
        return clipboard("UTF8_STRING").decode()

    def stop(self):
        for process in (self.browser, self.server):
            process.terminate()
            try:
                process.wait(timeout=20)
            except Exception:
                process.kill()
        self.log.close()



def check_results(program, cells):
    """cells: one row a student, each [(text, number or None)] from the results' columns."""
    check(len(cells) == len(STUDENTS), "%s: %d result rows for %d students" %
          (program, len(cells), len(STUDENTS)))
    for student, row in zip(STUDENTS, cells):
        name = student[1]
        check(same_name(row[0][0], name), "%s: row of %r holds the name %r" %
              (program, name.replace("\n", " "), row[0][0]))
        for column, (wanted, (text, number)) in enumerate(zip(expected_results(student), row[1:])):
            what = "%s: %s, result %d" % (program, name.replace("\n", " "), column + 1)
            if isinstance(wanted, str):
                check(number is None and text.strip() == wanted, "%s is the text %r (got %r)" %
                      (what, wanted, text))
            else:
                check(number is not None and abs(number - float(wanted)) < 0.0005,
                      "%s is the number %.3f (got %r, %r)" % (what, float(wanted), text, number))


# --- LibreOffice Calc ----------------------------------------------------------------------------

def libreoffice():
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.lang import Locale
    from com.sun.star.sheet import TableFilterField

    profile = "file://" + os.path.join(WORK, "libreoffice-profile")
    environment = dict(os.environ, LC_ALL=LOCALE, LANG=LOCALE)
    office = subprocess.Popen(
        ["soffice", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
         "-env:UserInstallation=" + profile, "--accept=pipe,name=%s;urp;" % PIPE],
        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        for _ in range(120):
            try:
                context = resolver.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % PIPE)
                break
            except Exception:
                time.sleep(0.5)
        else:
            raise RuntimeError("LibreOffice did not answer")
        manager = context.ServiceManager
        desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        dispatch = manager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
        document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
        sheet = document.Sheets.getByIndex(0)
        sheet.getCellRangeByName("A1").setString("Klasse 7b, 1. Halbjahr")
        for column, title in enumerate(["Nr.", "Name", "KA 1", "KA 2", "L 1", "L 2", "L 3", "L 4"]):
            sheet.getCellByPosition(column, FIRST_ROW - 2).setString(title)
        for row, student in enumerate(STUDENTS):
            for column, value in enumerate(student):
                cell = sheet.getCellByPosition(column, FIRST_ROW - 1 + row)
                if isinstance(value, str):
                    cell.setString(value)
                else:
                    cell.setValue(value)
        formats = document.NumberFormats
        locale = Locale("de", "DE", "") if GERMAN else Locale("en", "US", "")

        def number_format(code):
            key = formats.queryKey(code, locale, False)
            return key if key != -1 else formats.addNew(code, locale)

        one_decimal = "0,0" if GERMAN else "0.0"
        sheet.getCellRangeByName("C%d:C%d" % (FIRST_ROW, LAST_ROW)).NumberFormat = number_format(one_decimal)
        sheet.getCellRangeByName("D%d:H%d" % (FIRST_ROW, LAST_ROW)).NumberFormat = number_format("0")
        sheet.getColumns().getByIndex(5).IsVisible = False  # F: L 2
        selection = "B3:H%d" % LAST_ROW
        block = sheet.getCellRangeByName(selection)
        # An autofilter, as teachers keep one; at first it hides nothing.
        ranges = document.DatabaseRanges
        address = block.getRangeAddress()
        ranges.addNewByName("Klasse", address)
        database = ranges.getByName("Klasse")
        database.AutoFilter = True
        controller = document.CurrentController

        def copy_selection():
            controller.select(sheet.getCellRangeByName(selection))
            dispatch.executeDispatch(controller.Frame, ".uno:Copy", "", 0, ())
            time.sleep(1)

        document.storeToURL("file://" + os.path.join(WORK, "klasse.ods"), ())
        copy_selection()
        offered = targets()
        check("text/html" in offered, "LibreOffice offers text/html")
        link = clipboard('application/x-openoffice-link;windows_formatname="Link"')
        check(link.split(b"\0")[2].endswith(selection.encode()),
              "LibreOffice's link names the range: %r" % link)

        ferolim = Ferolim()
        copied = ferolim.paste_and_copy()
        ferolim.screenshot("libreoffice-%s.png" % LOCALE[:2])
        check("text/html" in targets(), "Ferolim's copy offers text/html beside the text")
        decimal = "," if GERMAN else "."
        check(("3%s217" % decimal) in copied, "the text has Bauer's 3%s217 (hidden mark left out): %r"
              % (decimal, copied[:60]))
        def paste_results_at(first_column):
            """Pastes the clipboard beside the first student and reads the five cells a row."""
            controller.select(sheet.getCellByPosition(first_column, FIRST_ROW - 1))
            dialog, answered = answer_dialog("Import Options")
            dispatch.executeDispatch(controller.Frame, ".uno:Paste", "", 0, ())
            dialog.join()
            print("LibreOffice asked: %s" % (answered or "nothing"), flush=True)
            time.sleep(1)
            cells = []
            for row in range(FIRST_ROW - 1, LAST_ROW):
                line = []
                for column in range(first_column, first_column + 5):
                    cell = sheet.getCellByPosition(column, row)
                    is_number = cell.getType().value == "VALUE"
                    line.append((cell.getString(), cell.getValue() if is_number else None))
                cells.append(line)
            return cells

        check_results("LibreOffice (%s)" % LOCALE, paste_results_at(9))  # from J

        if SITE:
            # The same with the browser page, its language English beside this sheet.
            ferolim.stop()
            copy_selection()
            browser = Browser()
            copied = browser.paste_and_copy()
            screenshot("browser-%s.png" % LOCALE[:2])
            check("text/html" in targets(), "the browser's copy offers text/html beside the text")
            check(("3%s217" % decimal) in copied, "the browser's text has Bauer's 3%s217: %r" %
                  (decimal, copied[:60]))
            cells = paste_results_at(15)  # from P
            browser.stop()
            check_results("Chromium in English beside LibreOffice (%s)" % LOCALE, cells)
            ferolim = Ferolim()

        # Rows filtered out: the paste names fewer rows than the range; Ferolim says so.
        field = TableFilterField()
        field.Field = 2  # KA 1 within the range
        field.Operator = uno.Enum("com.sun.star.sheet.FilterOperator", "NOT_EQUAL")
        field.IsNumeric = True
        field.NumericValue = 2
        descriptor = block.createFilterDescriptor(True)
        descriptor.ContainsHeader = True
        descriptor.setFilterFields((field,))
        block.filter(descriptor)
        time.sleep(0.5)
        copy_selection()
        keys("ctrl+v")
        shot = "libreoffice-%s-gefiltert.png" % LOCALE[:2]
        ferolim.screenshot(shot)
        # The message under the table, read from the screen: the window's lowest part, enlarged.
        geometry = dict(line.split("=") for line in run(
            "xdotool", "getwindowgeometry", "--shell", ferolim.window).stdout.decode().split())
        x, y = int(geometry["X"]), int(geometry["Y"])
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        message = os.path.join(WORK, "meldung-%s.png" % LOCALE[:2])
        run("convert", os.path.join(WORK, shot), "-crop",
            "%dx%d+%d+%d" % (width // 2, 90, x, y + height - 90), "+repage", "-resize", "300%",
            message)
        said = subprocess.run(["tesseract", message, "-", "--psm", "6"],
                              capture_output=True, timeout=60).stdout.decode()
        print("Ferolim says: %r" % said, flush=True)
        check("Achtung" in said and "verborgen" in said,
              "with rows filtered out Ferolim says so before the results go back")
        ferolim.stop()
        document.close(True)
        return True
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass
        try:
            office.wait(timeout=30)
        except Exception:
            office.kill()


# --- Gnumeric ------------------------------------------------------------------------------------

def gnumeric(sheet_file):
    environment = dict(os.environ, LC_ALL=LOCALE, LANG=LOCALE, LANGUAGE="de")
    log = open(os.path.join(WORK, "gnumeric.log"), "w")
    program = subprocess.Popen(["gnumeric", "--no-splash", sheet_file], env=environment,
                               stdout=log, stderr=subprocess.STDOUT)
    try:
        window = run("timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--limit",
                     "1", "--name", os.path.basename(sheet_file)).stdout.decode().split()[0]
        time.sleep(2)

        def select(cells):
            run("xdotool", "windowfocus", "--sync", window)
            # the name box above the sheet, left of the formula
            run("xdotool", "mousemove", "--window", window, "60", "151", "click", "1")
            time.sleep(0.3)
            keys("ctrl+a")
            run("xdotool", "type", "--delay", "40", cells)
            keys("Return")

        select("B3:H%d" % LAST_ROW)
        keys("ctrl+c")
        offered = targets()
        check("text/html" in offered, "Gnumeric offers text/html: %s" % " ".join(offered))
        ferolim = Ferolim()
        copied = ferolim.paste_and_copy()
        ferolim.screenshot("gnumeric-%s.png" % LOCALE[:2])
        decimal = "," if GERMAN else "."
        check(("3%s217" % decimal) in copied, "the text has Bauer's 3%s217 (hidden mark left out): %r"
              % (decimal, copied[:60]))
        select("J%d" % FIRST_ROW)
        keys("ctrl+v")
        time.sleep(1)
        ferolim.stop()
        select("J%d:N%d" % (FIRST_ROW, LAST_ROW))
        keys("ctrl+c")
        xml = clipboard("application/x-gnumeric").decode()
        found = {}
        for match in re.finditer(r'<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)"[^>]*>(.*?)</gnm:Cell>',
                                 xml, re.S):
            row, column, kind, text = int(match[1]), int(match[2]), match[3], match[4]
            text = text.replace("&#10;", "\n").replace("&amp;", "&")
            found[(row, column)] = (text, float(text) if kind == "40" else None)
        cells = []
        for row in range(FIRST_ROW - 1, LAST_ROW):
            cells.append([found.get((row, column), ("", None)) for column in range(9, 14)])
        check_results("Gnumeric (%s)" % LOCALE, cells)
    finally:
        program.terminate()
        try:
            program.wait(timeout=20)
        except Exception:
            program.kill()
        log.close()


if __name__ == "__main__":
    libreoffice()
    gnumeric(os.path.join(WORK, "klasse.ods"))
    if failures:
        print("%d checks failed in %s" % (len(failures), LOCALE))
        sys.exit(1)
    print("all checks passed in %s" % LOCALE)
