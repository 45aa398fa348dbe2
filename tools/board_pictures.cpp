// Pictures of the real board, played into the middle of a game. The help adds a callout for each of its parts.

#include "app/program.h"
#include "tools/assets.h"

#include <QMenuBar>
#include <QPainter>

namespace assets {
namespace {

using namespace tarnuk;

// Time stands still except in pass(), so the picture does not depend on how fast the program runs.
// Alarm requests can be ignored because pass() raises the alarm at every step, and the scheduler
// ticks only the timers that are due.
struct SteppedClock final : Clock {
    Time now() const override { return time; }
    void setAlarm(Time) override {}

    void pass(Time span)
    {
        // The alarm goes off before each step: pass(200ms) raises it 20 times, at 0, 10 and so on
        // up to 190 ms, and leaves the clock at 200. A timer due at 200 waits for the next pass().
        for (const Time end = time + span; time < end; time += 10ms)
            fire(onAlarm);
    }

    Time time{};
};

struct Silence final : Speaker {
    void play(const QByteArray&) override {}
};

struct Callout {
    QString text;
    QRect box;      ///< in the picture
    Point pointsAt; ///< on the board
};

// Everything stays between the help text above and the link below, within the window's opening size.
constexpr QSize pictureSize(831, 529);
constexpr QPoint boardCorner(112, 150);
constexpr double boardScale = 0.62;
constexpr int titleHeight = 15;
constexpr Font lettering = calibri(9);

const std::array<Callout, 9> callouts{{
    {"CASILLA PARA\nESCRIBIR UNA\nLETRA O UN\nNÚMERO.", {6, 150, 94, 66}, {260, 500}},
    {"BOTÓN PARA\nADIVINAR LA\nPALABRA.", {6, 232, 94, 50}, {1200, 760}},
    {"MARCAPASOS.", {100, 104, 96, 22}, {1560, 80}},
    {"BOTÓN PARA CONFIRMAR\nLA LETRA O NÚMERO QUE\nSE QUIERE ESCRIBIR.", {204, 78, 168, 50}, {2760, 330}},
    {"LETRAS ERRONEAS.", {382, 104, 122, 22}, {5830, 330}},
    {"TURNO DEL JUGADOR QUE\nLE TOCA DECIR UNA LETRA\nO UN NÚMERO.", {514, 78, 168, 50}, {11000, 240}},
    {"BOTÓN PARA\nCONFIRMAR\nEL TEMA.", {636, 200, 102, 50}, {12000, 1350}},
    {"BOTÓN PARA\nCOMENZAR EL\nJUEGO O INICIAR\nOTRA PARTIDA.", {636, 312, 102, 66}, {11800, 4700}},
    {"EVENTO ACTUAL DEL JUEGO.", {246, 391, 176, 22}, {5000, 4850}},
}};

struct Snapshot {
    QImage image;
    int menuBarHeight;
};

Snapshot boardAfter(const QString& letters)
{
    SteppedClock clock;
    Silence silence;
    Program program(clock, silence, [] { return 0.F; }, QString());
    resetDisplayOptions(program.shared);
    program.shared.GuesserCount = program.shared.CurrentPlayer = 1;
    program.shared.ThemeIndex = 4;

    BoardControls& board = *program.board.ui;
    program.board.show();
    fire(board.cmdGame.onClick);
    program.solo.ui->txtWord.setText("LA PLUMA Y LA TINTA");
    fire(program.solo.ui->cmdOk.onClick);
    clock.pass(200ms);
    for (const QChar letter : letters) {
        board.txtLetter.setText(letter);
        fire(board.cmdOk.onClick);
    }
    // This letter stays in the box unconfirmed. The second that follows raises 100 alarms, so that
    // the timers catch up before the picture is taken.
    board.txtLetter.setText("S");
    clock.pass(1s);
    return {board.frame().grab().toImage(), board.menuBar().height()};
}

void drawCallout(QPainter& painter, const Callout& callout, QPointF target)
{
    const QPointF centre = QRectF(callout.box).center();
    // The wedge is 14 pixels wide at the box's centre, 7 to either side of the line to the target,
    // and narrows to a point there. The box is painted afterwards and hides the wide end.
    QLineF across = QLineF(centre, target).normalVector();
    across.setLength(7);
    const QPointF side = across.p2() - centre;

    painter.setPen(QPen(black, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(white);
    painter.drawPolygon(QPolygonF({centre + side, target, centre - side}));
    painter.drawRect(QRectF(callout.box).translated(0.5, 0.5));

    const QStringList lines = callout.text.split(u'\n');
    // The block of lines is centred by hand: four lines of 14 pixels in a box from 150 to 216
    // start at 183 - 28 = 155.
    QRectF line(callout.box.left(), centre.y() - lettering.lineHeight() * static_cast<double>(lines.size()) / 2,
                callout.box.width() + 1, lettering.lineHeight());
    for (const QString& text : lines) {
        painter.drawText(line, Qt::AlignCenter | Qt::TextDontClip, text);
        line.translate(0, line.height());
    }
}

} // namespace

QImage screenshot()
{
    return boardAfter("AELORTC").image;
}

QImage helpPicture(int scale)
{
    const auto [board, menuBarHeight] = boardAfter("LE");
    const QRect window(boardCorner, (board.deviceIndependentSize() * boardScale).toSize());
    const QRect title(window.left(), window.top() - titleHeight, window.width(), titleHeight);

    QImage image = canvas(pictureSize, scale, white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(window.united(title).adjusted(-2, 0, 2, 2), systemInactiveTitle);
    // Shrunk to the number of real pixels that the window covers, so that painting does not
    // resample it a second time.
    painter.drawImage(window, board.scaled(window.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.setFont(lettering.resolved());
    painter.drawText(title, Qt::AlignCenter, "TARNUK");

    // Positions on the board count from below the menu bar, hence the added height. With a bar of
    // 20 pixels, {260, 500} becomes (17, 33), then (17, 53), and lands at (112 + 10.54, 150 +
    // 32.86) in the picture.
    for (const Callout& callout : callouts)
        drawCallout(painter, callout,
                    boardCorner + (callout.pointsAt.inPixels() + QPointF(0, menuBarHeight)) * boardScale);
    return image;
}

} // namespace assets
