"""Plays the built game from outside, with real keys and clicks, and checks the screen, the speaker and the file."""

import os
import signal
import subprocess
import unittest
import wave

from game import (ANSWER, BLACK, BLUE, GREEN, HOVER_GREEN, MARGIN, PROGRAM, RED, REPO, REST_BLUE, STATUS, THEME_HINT,
                  WHITE, Game, slot, strike_box)
from stage import Stage, wait_for

GREY = (90, 90, 90)  # a grey comes through JPEG unchanged


def fingerprints():
    """Short runs of samples from all along each sound: a gap in the playback spoils some, but not all."""
    for path in (REPO / "assets/sounds").glob("*.wav"):
        with wave.open(str(path)) as sound:
            samples = sound.readframes(sound.getnframes())
        for tenth in range(1, 10):
            start = len(samples) * tenth // 20 * 2
            fingerprint = samples[start:start + 128]
            if samples.count(fingerprint) == 1:  # some sounds repeat a note
                yield path.stem, tenth, fingerprint


def sounds_in(recording):
    finds = []
    for name, tenth, fingerprint in fingerprints():
        position = -1
        while (position := recording.find(fingerprint, position + 1)) >= 0:
            finds.append((position, name, tenth))
    names, last_tenth = [], 0
    for _, name, tenth in sorted(finds):
        if names[-1:] != [name] or tenth <= last_tenth:
            names.append(name)
        last_tenth = tenth
    return names


class StagedTest(unittest.TestCase):
    def setUp(self):
        self.stage = self.enterContext(Stage())

    def tearDown(self):
        self.stage.save_screenshot(PROGRAM.parent / f"{self._testMethodName}.ppm")  # to look at after a failure


class Play(StagedTest):
    def setUp(self):
        super().setUp()
        self.expected_sounds = []

    def hear(self, *names):
        self.expected_sounds += names
        wait_for(f"the sounds {names}", lambda: len(sounds_in(self.stage.heard())) >= len(self.expected_sounds))
        self.assertEqual(sounds_in(self.stage.heard()), self.expected_sounds)

    def test_an_evening_of_play(self):
        stage = self.stage
        game = Game(stage)
        wait_for("the splash", lambda: (0, 0, 191) in stage.colours(750, 310, 1, 230), pause=0.005)
        game.seat(2)
        self.win_a_written_phrase(game)
        self.lose_by_letters(game)
        self.lose_alone_by_a_guess(game)
        self.choose_a_background(game)
        self.read_help_and_about(game)
        self.assertEqual(game.quit(), 0)
        self.hear()

        game = Game(stage)
        game.seat(1)
        game.board.expect("the saved background", GREY, *MARGIN)
        stage.press("alt+F4")
        self.assertEqual(game.process.wait(60), 0)

    def win_a_written_phrase(self, game):
        dialog = game.write_phrase("ntilde", "u", "space", "dead_tilde", "n", "a")
        board = game.board
        self.assertAlmostEqual(dialog.left + dialog.width / 2, board.left + board.width / 2, delta=2)
        self.assertAlmostEqual(dialog.top + dialog.height / 2, board.top + board.height / 2, delta=15)

        def revealed():
            return [index for index in range(6) if BLACK in board.colours(*slot(index))]

        game.try_letter("ntilde")
        wait_for("both Ñ, and nothing else", lambda: revealed() == [0, 3])
        self.hear("hit")

        game.offer("u")
        self.stage.press("Return", "a", "Return")  # the second letter and its Enter come during the first's sound
        board.expect("the colours of the win", HOVER_GREEN, *strike_box(7))
        board.expect("¡SALVADO!", GREEN, *STATUS)
        self.assertEqual(revealed(), [0, 1, 3, 4])
        self.hear("hit", "hit", "saved")

    def lose_by_letters(self, game):
        self.stage.press("Return")
        game.await_board(fresh=True)
        game.write_phrase("s", "i")
        for index, key in enumerate("abcdefgh"):
            self.assertNotIn(WHITE, game.board.colours(*strike_box(index)))
            game.try_letter(key)
            game.board.expect("the missed letter", WHITE, *strike_box(index))
        game.board.expect("¡MUERTO!", RED, *STATUS)
        game.board.expect("the answer", (192, 0, 0), *ANSWER)
        self.hear(*["miss"] * 6, "last-chance", "dead")

    def lose_alone_by_a_guess(self, game):
        game.choose(1, "Down", "Down")
        game.seat(1)
        self.stage.press("Return")
        game.window("Tema: COMIDA MEXICANA").click(7250, 1450)
        game.window("Tema: ESTADO MEXICANO").click(8750, 1450)
        game.await_board()

        game.offer_guess("Tema: ESTADO MEXICANO", "texas")
        self.stage.press("Return")
        game.window("Tarnuk")
        self.stage.press("Return")
        game.await_board()
        game.board.expect("¡MUERTO!", RED, *STATUS)
        game.board.expect("the last box, filled", WHITE, *strike_box(7))

    def choose_a_background(self, game):
        picture = self.stage.home / "Mi cumpleaños.JPG"
        subprocess.run(["convert", "-size", "400x300", f"xc:rgb{GREY}", "-quality", "100", picture], check=True)
        game.choose(2, "Up")
        chooser = game.window("ESCOJA UN DISEÑO:")
        chooser.click(600, 1560)
        chooser.expect("the preview", GREY, 5000, 1500)
        chooser.click(5700, 4700)
        game.await_board()
        game.board.expect("the background", GREY, *MARGIN)
        self.assertEqual((self.stage.home / ".config/tarnuk/Tarnuk.txt").read_bytes(), b'"%s"\r\n' % bytes(picture))

    def read_help_and_about(self, game):
        self.stage.press("F1")
        window = game.window("Ayuda-TARNUK")
        window.expect("the picture of the board", REST_BLUE, 8000, 2700, 600, 300)
        window.click(7000, 6400)
        window.expect("the causes", (128, 128, 255), 7000, 2400)
        self.stage.press("alt+F4")
        game.await_board()

        game.choose(3, "Up")
        game.window("").expect("the logo", HOVER_GREEN, 2040, 360, 1215, 1200)
        self.stage.press("alt+F4")
        game.await_board()

    def play_on_past_a_stopped_sound_server(self):
        game = Game(self.stage)
        game.seat(2)
        game.write_phrase("s", "i")
        self.stage.sound_server.send_signal(signal.SIGSTOP)
        self.addCleanup(self.stage.sound_server.send_signal, signal.SIGCONT)
        for index, key in enumerate("ab"):
            game.try_letter(key)
            game.board.expect("the missed letter", WHITE, *strike_box(index))
        return game

    def test_a_stopped_sound_server_holds_neither_the_game_nor_its_end(self):
        self.assertEqual(self.play_on_past_a_stopped_sound_server().quit(), 0)

    def test_it_obeys_signals_while_the_sound_library_is_at_work(self):
        process = self.play_on_past_a_stopped_sound_server().process
        process.terminate()
        self.assertEqual(process.wait(60), -signal.SIGTERM)

    def test_without_a_sound_server_it_plays_on(self):
        self.stage.stop(self.stage.sound_server)
        game = Game(self.stage, env={"SDL_AUDIODRIVER": "pulseaudio"})  # never the speakers of whoever runs this
        game.seat(2)
        game.write_phrase("a")
        game.try_letter("a")
        game.board.expect("¡SALVADO!", GREEN, *STATUS)

    def test_without_a_display_it_says_so_and_fails(self):
        process = Game(self.stage, env={"DISPLAY": ""}, stderr=subprocess.PIPE).process
        self.assertIn("no hay una pantalla", process.communicate(timeout=60)[1].decode())
        self.assertEqual(process.returncode, 1)


class EnterKey(StagedTest):
    """Each press counts once. Only a real X server repeats a held key in the way that can be taken for a new press."""

    LONG = 4  # seconds: past the sounds of an outcome, and then dozens of repeats

    def setUp(self):
        # On one processor the game mostly wakes between a repeat's release and its press, which is what misleads Qt.
        processors = os.sched_getaffinity(0)
        self.addCleanup(os.sched_setaffinity, 0, processors)
        os.sched_setaffinity(0, {min(processors)})
        super().setUp()
        self.game = Game(self.stage)

    def test_held_after_a_guess_it_leaves_the_question_open(self):
        self.game.seat(2)
        self.game.write_phrase("s", "i")
        self.game.offer_guess("Tema: (Ninguno)", "no")
        self.stage.hold("Return", self.LONG)
        self.game.window("Tarnuk")
        self.stage.press("Return")
        self.game.board.expect("¡MUERTO!", RED, *STATUS)

    def test_held_on_the_winning_letter_it_leaves_the_win(self):
        self.game.seat(2)
        self.game.write_phrase("a")
        self.game.offer("a")
        self.stage.hold("KP_Enter", self.LONG)
        self.game.board.expect("¡SALVADO!", GREEN, *STATUS)

    def test_held_on_the_eighth_miss_it_leaves_the_answer(self):
        self.game.seat(2)
        self.game.write_phrase("s", "i")
        for index, key in enumerate("abcdefg"):
            self.game.try_letter(key)
            self.game.board.expect("the missed letter", WHITE, *strike_box(index))
        self.game.offer("h")
        self.stage.hold("Return", self.LONG)
        self.game.board.expect("the answer", (192, 0, 0), *ANSWER)

    def test_held_after_a_phrase_it_leaves_the_theme_waiting(self):
        self.game.seat(2)
        self.game.offer_phrase("s", "i")
        self.stage.hold("Return", self.LONG)
        self.game.await_board()
        self.game.board.expect("the hint on the theme", BLUE, *THEME_HINT)

    def test_the_quickest_taps_all_count(self):
        self.game.seat(1)
        self.stage.press("Return")
        self.game.window("Tema: COMIDA MEXICANA").click(7250, 1450)
        self.game.window("Tema: ESTADO MEXICANO")
        self.stage.press("--delay", 0, *["Return"] * 5)  # on the ring's arrow, within a millisecond or so
        self.game.window("Tema: LUGAR O EDIFICIO")


if __name__ == "__main__":
    unittest.main()
