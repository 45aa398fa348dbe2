"""A desktop of its own, to work the real program from outside: an X server, a window manager, a sound server and a
throwaway home folder. The end-to-end test and the benchmark both stand on it."""

import contextlib
import mmap
import os
import struct
import subprocess
import tempfile
import time
from pathlib import Path

PATIENCE = 60  # seconds; only a failure waits this long


def wait_for(what, condition, pause=0.02):
    """Returns the condition's first true value."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(pause)
    return value


class Stage(contextlib.ExitStack):
    """Use in a `with`: leaving it stops what it started, and nothing else."""

    def __init__(self, width=1280, height=800):
        super().__init__()
        self.width, self.height = width, height
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="tarnuk-")))
        self._run_folder = self.home / ".run"
        self._run_folder.mkdir(mode=0o700)
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "C.UTF-8",
                    "XDG_RUNTIME_DIR": str(self._run_folder)}

    def __enter__(self):
        try:
            self._start_screen()
            self._start_window_manager()
            self._start_sound_server()
        except BaseException:
            self.close()
            raise
        return self

    def start(self, *command, env=None, **options):
        process = subprocess.Popen([str(word) for word in command], env=self.env | (env or {}), cwd=self.home,
                                   **{"stdin": subprocess.DEVNULL} | options)
        self.callback(self.stop, process)
        return process

    @staticmethod
    def stop(process):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def ask(self, *command):
        """What the command prints, or nothing if it fails."""
        done = subprocess.run([str(word) for word in command], env=self.env, capture_output=True, encoding="utf-8",
                              timeout=PATIENCE)
        return done.stdout if done.returncode == 0 else ""

    def _start_screen(self):
        server = self.start("Xvfb", "-displayfd", 1, "-screen", 0, f"{self.width}x{self.height}x24", "-noreset",
                            "-nocursor", "-fbdir", self._run_folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with server.stdout:
            self.env["DISPLAY"] = ":" + str(int(server.stdout.readline()))
        with open(self._run_folder / "Xvfb_screen0", "rb") as file:
            self._screen = self.enter_context(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))
        self._first_pixel = len(self._screen) - 4 * self.width * self.height  # after the header of the XWD format
        self.ask("setxkbmap", "es")

    def _start_window_manager(self):
        ready = self._run_folder / "openbox-ready"
        self.start("openbox", "--startup", f"touch {ready}", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", ready.exists)

    def _start_sound_server(self):
        sample_format = "format=s16le rate=44100 channels=1"  # that of the game's sounds, so nothing is resampled
        self.sound_server = self.start(
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
            "-L", "module-native-protocol-unix", "-L", f"module-null-sink sink_name=room norewinds=1 {sample_format}",
            stderr=subprocess.DEVNULL)
        wait_for("the sound server", lambda: "room" in self.ask("pactl", "list", "short", "sinks"))
        self._recording = self._run_folder / "heard.raw"
        with open(self._recording, "wb") as file:
            self.start("parec", "--device=room.monitor", "--latency-msec=20",
                       *("--" + setting for setting in sample_format.split()), stdout=file, stderr=subprocess.DEVNULL)
        wait_for("the recorder", self.heard)

    def heard(self):
        """Every sample that has come out of the speaker so far."""
        return self._recording.read_bytes()

    def colours(self, left, top, width=1, height=1):
        """The (red, green, blue) of every pixel of a part of the screen."""
        found = []
        for y in range(top, top + height):
            start = self._first_pixel + 4 * (y * self.width + left)
            found += [(r, g, b) for b, g, r, _ in struct.iter_unpack("4B", self._screen[start:start + 4 * width])]
        return found

    def save_screenshot(self, path):
        pixels = bytes(channel for colour in self.colours(0, 0, self.width, self.height) for channel in colour)
        Path(path).write_bytes(b"P6 %d %d 255\n" % (self.width, self.height) + pixels)

    def active_window(self):
        """The window that has the keyboard, or None."""
        number = self.ask("xdotool", "getactivewindow").strip()
        if not number or number != self.ask("xdotool", "getwindowfocus").strip():
            return None
        lines = self.ask("xwininfo", "-id", number).splitlines()
        facts = dict(map(str.strip, line.split(":", 1)) for line in lines if ":" in line)
        if facts.get("Map State") != "IsViewable":
            return None
        return Window(self, number, self.ask("xdotool", "getwindowname", number).rstrip("\n"),
                      *(int(facts[name]) for name in
                        ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")))

    def press(self, *keys):
        self.ask("xdotool", "key", *keys)

    def hold(self, key, seconds):
        self.ask("xdotool", "keydown", key, "sleep", seconds, "keyup", key)

    def type(self, text):
        self.ask("xdotool", "type", text)


class Window:
    """Places in it are in twips from the corner of its client area, as in the game's tables of controls."""

    def __init__(self, stage, number, title, left, top, width, height):
        self.stage, self.number, self.title = stage, number, title
        self.left, self.top, self.width, self.height = left, top, width, height

    def on_screen(self, x, y):
        return self.left + round(x / 15), self.top + round(y / 15)

    def point_at(self, x, y):
        self.stage.ask("xdotool", "mousemove", *self.on_screen(x, y))

    def click(self, x, y):
        self.stage.ask("xdotool", "mousemove", *self.on_screen(x, y), "click", 1)

    def colours(self, x, y, width=15, height=15):
        return self.stage.colours(*self.on_screen(x, y), round(width / 15), round(height / 15))

    def expect(self, what, colour, *place):
        """Waits until the colour shows somewhere in the place."""
        wait_for(what, lambda: colour in self.colours(*place))
