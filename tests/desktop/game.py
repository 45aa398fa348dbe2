"""The real program on a Stage, in the words of someone who plays it."""

from pathlib import Path

from stage import Window, wait_for

REPO = Path(__file__).resolve().parents[2]
PROGRAM = REPO / "build/release/tarnuk"

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
REST_BLUE, REST_RED, HOVER_GREEN = (27, 84, 227), (207, 75, 51), (96, 186, 37)

BOARD_SIZE = (817, 353)  # pixels, under the menu bar

# Places on the board, in twips. Each hint is a point on the frame that shows when that step is the next.
PLAY_HINT, THEME_HINT, LETTER_HINT, OK_HINT = (8880, 4700), (8000, 1110), (90, 500), (3150, 500)
GAME_BUTTON, WHOLE_PHRASE_BUTTON = (10400, 4700), (1200, 600)
STATUS, ANSWER, MARGIN = (3600, 4340, 4335, 615), (5160, 1680, 6855, 375), (15, 3000)


def slot(index):
    """Above the underline."""
    return 3600 + 600 * (index % 14), 2160 + 720 * (index // 14), 495, 420


def strike_box(index):
    """Inside its frame."""
    return 3390 + 720 * index, 150, 555, 675


class Game:
    def __init__(self, stage, **options):
        self.stage = stage
        self.process = stage.start(PROGRAM, **options)
        self.board = None

    def window(self, title, width=None, other_than=None):
        """Waits until that window has the keyboard."""
        def found():
            window = self.stage.active_window()
            return (window and window.title.strip() == title and width in (None, window.width) and
                    not (other_than and window.number == other_than.number) and window)
        return wait_for(f'the window "{title}"', found)

    def await_board(self, fresh=False):
        window = self.window("TARNUK", BOARD_SIZE[0], self.board if fresh else None)
        menu_bar = window.height - BOARD_SIZE[1]
        self.board = Window(self.stage, window.number, window.title, window.left, window.top + menu_bar, *BOARD_SIZE)
        if fresh:
            self.board.expect("the hint around JUGAR", BLUE, *PLAY_HINT)

    def seat(self, players):
        menu = self.window("TARNUK", 345)
        square = (1200 * players - 900, 700)
        menu.point_at(square[0] + 30, square[1])
        menu.expect("the square under the mouse", HOVER_GREEN, *square)
        menu.click(*square)
        self.await_board(fresh=True)

    def offer_phrase(self, *keys):
        """From a fresh board to the moment when Enter would accept the phrase."""
        self.board.click(*GAME_BUTTON)
        dialog = self.window("Tema: (Ninguno)")
        dialog.expect("OK, disabled for the empty box", REST_RED, 7800, 2400)
        wait_for("OK to fade", lambda: BLACK not in dialog.colours(7800, 2250, 1200, 300))
        self.stage.press(*keys)
        dialog.expect("OK, enabled", BLACK, 7800, 2250, 1200, 300)
        return dialog

    def write_phrase(self, *keys):
        """From a fresh board to the first letter."""
        dialog = self.offer_phrase(*keys)
        self.stage.press("Return")
        self.await_board()
        self.board.expect("the hint on the theme", BLUE, *THEME_HINT)
        self.stage.press("Return")
        return dialog

    def offer(self, key):
        """Types a letter, up to the moment when Enter would judge it."""
        self.board.expect("the hint around the letter box", BLUE, *LETTER_HINT)
        self.stage.press(key)
        self.board.expect("the hint around OK", BLUE, *OK_HINT)

    def try_letter(self, key):
        self.offer(key)
        self.stage.press("Return")

    def offer_guess(self, title, text):
        """Types a whole phrase into the dialog of that title, up to the moment when Enter would risk it."""
        self.board.expect("the hint around the letter box", BLUE, *LETTER_HINT)
        self.board.click(*WHOLE_PHRASE_BUTTON)
        dialog = self.window(title)
        dialog.expect("CANCELAR", REST_RED, 4300, 1000)
        wait_for("OK to fade", lambda: BLACK not in dialog.colours(7500, 900, 900, 240))
        self.stage.type(text)
        dialog.expect("OK, enabled", BLACK, 7500, 900, 900, 240)

    def choose(self, menu, *keys):
        """Opens the menu bar's first, second or third menu, and works it with the keys."""
        self.board.click((300, 1100, 2000)[menu - 1], -150)
        self.stage.press(*keys, "Return")

    def quit(self):
        """Returns the exit status."""
        self.choose(1, "Up")
        wait_for("the program to end", lambda: self.process.poll() is not None)
        return self.process.returncode
