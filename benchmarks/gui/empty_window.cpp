// The yardstick for the configurator's start-up: a bare Qt main window with
// a menu bar, as large as the configurator's, shown on the same platform and
// timed the same way. It quits after its first paint, printing the
// milliseconds since main() began and the wall clock of that moment (ns since
// the epoch) so a script can time it from the process start.

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *title : {"Файл", "Вид", "МППЗУ", "Справка"})
        window.menuBar()->addMenu(QString::fromUtf8(title));
    window.resize(1240, 660);
    window.show();
    QTimer::singleShot(0, &app, [&started] {
        QApplication::processEvents(); // the first paint
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("shown_ms=%lld shown_at_ns=%lld\n", static_cast<long long>(started.elapsed()),
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        QApplication::quit();
    });
    return app.exec();
}
