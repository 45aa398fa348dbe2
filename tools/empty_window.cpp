// The benchmark's yardstick: an empty window of the board's size with a menu bar, and with "--timer" one 10 ms timer.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("Menu")->addAction("Salir");
    window.setPalette(QPalette(Qt::white, Qt::white));
    window.resize(817, 375);
    window.show();

    QTimer timer;
    if (QApplication::arguments().contains("--timer"))
        timer.start(10);
    return QApplication::exec();
}
