"""A private desktop for a screen reader: Xvfb, a session bus, the accessibility bus,
speech-dispatcher on ALSA's null device and Orca with its own preferences and debug file, all
inside one folder, so that runs beside each other share nothing. Only what this session started
is ended, each process by its own id."""

import json
import os
import re
import shutil
import signal
import subprocess
import time

ORCA = "/usr/bin/orca"

# Stock Orca names its process "orca" and refuses to start while another process of that name
# runs (another run of this test, or a teacher's own reader). This launcher runs the same program
# under a name of its own, and so neither sees the other; it never asks to replace one.
ORCA_LAUNCHER = r"""
import sys
source = open(%(orca)r, encoding="utf-8").read()
scope = {"__name__": "ferolim_orca", "__file__": %(orca)r}
exec(compile(source, %(orca)r, "exec"), scope)
name = %(name)r
def own_name(_ignored):
    scope["sys"].argv[0] = name
    try:
        from ctypes import cdll, byref, create_string_buffer
        buffer = create_string_buffer(name.encode()[:15] + b"\0")
        cdll.LoadLibrary("libc.so.6").prctl(15, byref(buffer), 0, 0, 0)
    except OSError:
        pass
scope["setProcessName"] = own_name
# Its debug file is written line by line, so that what it said can be read as it says it.
import builtins
def open_line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return builtins.open(file, mode, *args, **kwargs)
scope["open"] = open_line_buffered
sys.argv[0] = %(orca)r
sys.exit(scope["main"]())
"""


class SessionError(Exception):
    """The session could not be set up; the message says which part failed."""


class Session:
    def __init__(self, folder, language="de_DE.UTF-8"):
        self.folder = os.path.abspath(folder)
        self.processes = []  # (name, Popen), in the order started
        self.debug_file = os.path.join(self.folder, "orca-debug.out")
        self.env = self._environment(language)

    def _environment(self, language):
        runtime = os.path.join(self.folder, "run")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        os.chmod(runtime, 0o700)
        env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "AT_SPI", "XDG_", "SPEECHD", "QT_", "GTK_", "DISPLAY"))
        }
        env.update(
            HOME=self.folder,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
            XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
            XDG_DATA_HOME=os.path.join(self.folder, "data"),
            LANG=language,
            LC_ALL=language,
            LANGUAGE=language.split("_")[0],
            GSETTINGS_BACKEND="memory",
            NO_AT_BRIDGE="0",
            SPEECHD_ADDRESS="unix_socket:" + os.path.join(runtime, "speechd.sock"),
        )
        return env

    # --- processes

    def _start(self, name, command, **options):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(
            command,
            env=options.pop("env", self.env),
            stdout=options.pop("stdout", log),
            stderr=log,
            stdin=subprocess.DEVNULL,
            start_new_session=True,
            **options,
        )
        self.processes.append((name, process))
        return process

    def _log(self, name):
        path = os.path.join(self.folder, name + ".log")
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as log:
            return log.read().decode("utf-8", "replace")[-20000:]

    def _wait_for(self, what, ready, seconds, process=None):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if ready():
                return
            if process is not None and process.poll() is not None:
                break
            time.sleep(0.1)
        raise SessionError(what)

    def start(self):
        self.start_desktop()
        self._start_speech()
        self._start_orca()

    def start_desktop(self):
        """The display and the buses, without a screen reader."""
        self._start_x()
        self._start_buses()

    def _start_x(self):
        # Xvfb picks a free display itself. Another server starting at the same moment elsewhere
        # can take the same number and end this one; then a new one is started.
        for _attempt in range(3):
            read, write = os.pipe()
            xvfb = self._start(
                "xvfb",
                ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0",
                 "1280x1024x24"],
                pass_fds=(write,),
            )
            os.close(write)
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = os.read(read, 16)
                if not chunk:
                    break
                number += chunk
            os.close(read)
            if not number.strip():
                break
            self.env["DISPLAY"] = ":" + number.decode().strip()
            time.sleep(0.3)
            if xvfb.poll() is None and self._display_answers():
                return
            self.processes.remove(("xvfb", xvfb))
            if xvfb.poll() is None:
                os.killpg(xvfb.pid, signal.SIGTERM)
                xvfb.wait(timeout=10)
        raise SessionError("Xvfb did not start:\n" + self._log("xvfb"))

    def _display_answers(self):
        answer = subprocess.run(
            ["xdotool", "getdisplaygeometry"],
            env=self.env,
            capture_output=True,
            timeout=10,
        )
        return answer.returncode == 0

    def _start_buses(self):
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket
        bus = self._start(
            "session-bus",
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket],
        )
        self._wait_for(
            "the session bus did not start:\n" + self._log("session-bus"),
            lambda: os.path.exists(socket),
            20,
            bus,
        )
        # Started here rather than by the bus, so that it is one of this session's processes.
        launcher = self._start(
            "at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]
        )
        self._wait_for(
            "the accessibility bus did not start:\n" + self._log("at-spi-bus"),
            lambda: self._a11y_bus_address() is not None,
            20,
            launcher,
        )

    def _a11y_bus_address(self):
        answer = subprocess.run(
            [
                "dbus-send",
                "--session",
                "--print-reply=literal",
                "--dest=org.a11y.Bus",
                "/org/a11y/bus",
                "org.a11y.Bus.GetAddress",
            ],
            env=self.env,
            capture_output=True,
            text=True,
            timeout=10,
        )
        address = answer.stdout.strip()
        return address if answer.returncode == 0 and address.startswith("unix:") else None

    def _start_speech(self):
        config = os.path.join(self.folder, "speech-dispatcher")
        if not os.path.isdir(config):
            shutil.copytree("/etc/speech-dispatcher", config, symlinks=True)
            with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as conf:
                conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
                conf.write('DefaultModule espeak-ng\nDefaultLanguage "de"\n')
        socket = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        speech = self._start(
            "speech-dispatcher",
            [
                "speech-dispatcher",
                "--run-single",
                "--timeout",
                "0",
                "--communication-method",
                "unix_socket",
                "--socket-path",
                socket,
                "--config-dir",
                config,
                "--log-dir",
                self.folder,
                "--pid-file",
                os.path.join(self.folder, "speech-dispatcher.pid"),
            ],
        )
        self._wait_for(
            "speech-dispatcher did not start:\n" + self._log("speech-dispatcher"),
            lambda: os.path.exists(socket),
            20,
            speech,
        )

    def _write_orca_preferences(self, prefs):
        os.makedirs(prefs, exist_ok=True)
        general = {
            # What the test listens to: the reader's words, not the keys' names or their echo.
            "enableKeyEcho": False,
            "enableEchoByCharacter": False,
            "enableEchoByWord": False,
            "enableTutorialMessages": False,
            "speakCellCoordinates": False,
            # Cell by cell, with each new row's header (the student's name) and column title.
            "readFullRowInGUITable": False,
            "verbalizePunctuationStyle": 3,  # none: a word is said as written
            "presentTimeFormat": "%X",
        }
        with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as conf:
            json.dump(
                {
                    "general": general,
                    "keybindings": {},
                    "pronunciations": {},
                    "profiles": {
                        "default": dict(
                            general,
                            profile=["Default", "default"],
                            pronunciations={},
                            keybindings={},
                        )
                    },
                },
                conf,
                indent=1,
            )

    def _start_orca(self):
        prefs = os.path.join(self.folder, "orca-prefs")
        self._write_orca_preferences(prefs)
        name = "orca-ferolim"
        launcher = ORCA_LAUNCHER % {"orca": ORCA, "name": name}
        self.orca = self._start(
            "orca",
            ["/usr/bin/python3", "-c", launcher, "--user-prefs", prefs, "--debug-file", self.debug_file],
        )
        # Orca is up once it has spoken its greeting.
        self._wait_for(
            "Orca did not start:\n" + self._log("orca"),
            lambda: len(self.speech()) > 0,
            60,
            self.orca,
        )

    def start_program(self, command, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        return self._start("program", command, env=env)

    def program_log(self):
        return self._log("program")

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                # Each was started in a session of its own: its group holds it and what it
                # started (the accessibility bus's daemons), nothing else.
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for name, process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
        self.processes.clear()

    # --- what the reader says

    # "SPEECH OUTPUT: 'Klassenarbeit 1 Text.'{'established': False}": the text without the voice's
    # settings that follow it.
    SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^{}\n]*\})?$", re.M)

    def speech(self):
        """Every utterance Orca has spoken so far, in order."""
        if not os.path.exists(self.debug_file):
            return []
        with open(self.debug_file, encoding="utf-8", errors="replace") as debug:
            return [m.group(1) for m in self.SPEECH_LINE.finditer(debug.read())]

    def key(self, *keys, pause=0.05):
        subprocess.run(
            ["xdotool", "key", "--delay", "60", *keys], env=self.env, check=True, timeout=20
        )
        time.sleep(pause)

    def type_text(self, text):
        subprocess.run(
            ["xdotool", "type", "--delay", "60", text], env=self.env, check=True, timeout=20
        )

    def focus_window(self, title, seconds=30):
        """Gives the keyboard focus to the program's window (there is no window manager)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                env=self.env,
                capture_output=True,
                text=True,
                timeout=10,
            )
            windows = found.stdout.split()
            if windows:
                subprocess.run(
                    ["xdotool", "windowfocus", "--sync", windows[0]],
                    env=self.env,
                    check=True,
                    timeout=20,
                )
                return windows[0]
            time.sleep(0.2)
        raise SessionError("no window '%s' appeared:\n%s" % (title, self._log("program")))
