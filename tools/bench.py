"""Measures the release build beside an empty window, in the same run. Start it with scripts/bench.

Times run from the launch or the key until the window's pixels are in the X server's frame buffer."""

import subprocess
import time
from pathlib import Path
from statistics import median

from game import BLACK, BLUE, LETTER_HINT, MARGIN, PLAY_HINT, PROGRAM, WHITE, Game, slot
from stage import Stage, wait_for

EMPTY_WINDOW = PROGRAM.with_name("empty-window")
ROUNDS = 21
IDLE_ROUNDS, IDLE_SECONDS = 5, 4


def milliseconds_until(condition, start):
    wait_for("a window", condition, pause=0.0002)
    return 1000 * (time.perf_counter() - start)


def launch_time(stage, program):
    def shown():
        return stage.colours(stage.width // 2 + 100, stage.height // 2 - 130) == [WHITE]  # white in both

    wait_for("a clear screen", lambda: not shown())
    time.sleep(0.2)
    start = time.perf_counter()
    process = stage.start(program)
    elapsed = milliseconds_until(shown, start)
    stage.stop(process)
    return elapsed


def thread_total(process, file, field):
    """Adds up a figure that the kernel keeps for each thread."""
    return sum(field((task / file).read_text()) for task in Path(f"/proc/{process.pid}/task").iterdir())


def status_figure(text, name):
    return int(text.split(f"\n{name}:")[1].split()[0])


def resident_megabytes(process):
    time.sleep(1)
    return status_figure(Path(f"/proc/{process.pid}/status").read_text(), "VmRSS") / 1024


def idle_cost(*processes):
    """For each process, the median per cent of a core and wake-ups a second, over the same stretches of time."""
    def counters(process):
        return (thread_total(process, "schedstat", lambda text: int(text.split()[0])) / 1e7,
                thread_total(process, "status", lambda text: status_figure(text, "voluntary_ctxt_switches")))

    rates = {process: [] for process in processes}
    for _ in range(IDLE_ROUNDS):
        before = {process: counters(process) for process in processes}
        time.sleep(IDLE_SECONDS)
        for process in processes:
            rates[process].append([(now - then) / IDLE_SECONDS for now, then in zip(counters(process), before[process])])
    return [[median(column) for column in zip(*rates[process])] for process in processes]


def game_in_progress(stage, **options):
    game = Game(stage, **options)
    game.seat(2)
    game.write_phrase("h", "o", "l", "a")
    for key in "xo":
        game.try_letter(key)
    game.board.expect("the revealed letter", BLACK, *slot(1))
    game.board.expect("the next turn", BLUE, *LETTER_HINT)
    return game


def idle_repaints(stage):
    log = stage.home / "painting.log"
    with open(log, "w") as file:
        game = game_in_progress(stage, env={"QT_LOGGING_RULES": "qt.widgets.painting=true"}, stderr=file)
    time.sleep(1)
    before = log.read_text().count("Drawing")
    assert before > 0, "Qt does not log its painting, so there is nothing to count"
    time.sleep(IDLE_SECONDS)
    repaints = log.read_text().count("Drawing") - before
    stage.stop(game.process)
    return repaints


def new_game_times(stage, game, count):
    """The old board wears the hint around JUGAR, which a fresh one gets only at its first tick."""
    keyboard = stage.start("xdotool", "-", stdin=subprocess.PIPE, bufsize=0)  # kept running: its start is not counted
    gallows = (900, 3000)
    times = []
    for _ in range(count):
        game.board.expect("the hint around JUGAR", BLUE, *PLAY_HINT)
        time.sleep(0.05)
        start = time.perf_counter()
        keyboard.stdin.write(b"key --delay 0 F2\n")
        times.append(milliseconds_until(
            lambda: game.board.colours(*PLAY_HINT) != [BLUE] and game.board.colours(*gallows) == [(64, 0, 0)], start))
    stage.stop(keyboard)
    return times


def report(what, ours, yardstick, unit, target):
    print(f"{what:<42}{ours:8.2f} {unit:<3}against{yardstick:8.2f}   ratio {ours / yardstick:.2f}   (at most {target})",
          flush=True)


def main(stage):
    launches = [(launch_time(stage, PROGRAM), launch_time(stage, EMPTY_WINDOW)) for _ in range(ROUNDS)]
    launch, empty_launch = map(median, zip(*launches))
    report("launch to the splash", launch, empty_launch, "ms", 1.3)

    empty, ticking = stage.start(EMPTY_WINDOW), stage.start(EMPTY_WINDOW, "--timer")
    empty_memory = resident_megabytes(empty)
    game = game_in_progress(stage)
    report("resident memory, mid-game", resident_megabytes(game.process), empty_memory, "MB", 1.4)

    (load, wake_ups), (empty_load, _) = idle_cost(game.process, ticking)
    report("processor time, idle", load, empty_load, "%", 1.5)
    for process in (game.process, empty, ticking):
        stage.stop(process)
    print(f"{'wake-ups a second, idle':<42}{wake_ups:8.2f}   (at most 110)")
    print(f"{'repaints, idle':<42}{idle_repaints(stage):8}   (none)")

    game = Game(stage)
    game.seat(2)
    plain = median(new_game_times(stage, game, 20))
    report("F2 to the fresh board (against the launch)", plain, empty_launch, "ms", 0.5)
    after_20 = resident_megabytes(game.process)
    new_game_times(stage, game, 480)
    print(f"{'memory gained from game 20 to game 500':<42}{resident_megabytes(game.process) - after_20:8.2f} MB"
          "   (at most 2)")

    photo = stage.home / "photo.jpg"
    subprocess.run(["convert", "-size", "600x400", "plasma:red-green", "-resize", "6000x4000", photo], check=True)
    record = stage.home / ".config/tarnuk/Tarnuk.txt"
    record.parent.mkdir(parents=True, exist_ok=True)
    record.write_bytes(b'"%s"\r\n' % bytes(photo))
    over_photo = median(new_game_times(stage, game, ROUNDS))
    assert game.board.colours(*MARGIN) != [WHITE], "the photograph is not on the board"
    report("F2 over 24 megapixels (against plain)", over_photo, plain, "ms", 1.5)


if __name__ == "__main__":
    with Stage() as own_stage:
        main(own_stage)
