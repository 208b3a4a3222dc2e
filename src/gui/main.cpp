// velnar-configurator [FILE.cnf | FILE.mag]: the configurator's window,
// opening the file given (a file manager's double click) once it is shown.

#include "app/data_folder.h"
#include "application_icon.h"
#include "first_paint.h"
#include "link/operation_thread.h"
#include "main_window.h"
#include "russian_language.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// Off Windows and macOS the window needs an X11 or Wayland display. Without
// one Qt would stop with a platform plugin error; say it plainly instead.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return true;
    // A local display ":N" answers on its socket; a missing socket means
    // the X server is gone.
    if (display.startsWith(':')) {
        const QByteArray number = display.mid(1).split('.').first();
        return !QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(number));
    }
#endif
    return false;
}

// VmRSS of /proc/self/status; 0 where there is none.
long long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

long long wallClockNanoseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer started;
    started.start();
    if (displayMissing()) {
        std::fputs("velnar-configurator: нет графического дисплея (DISPLAY не задан); без окна работает "
                   "командная строка: velnar show FILE.cnf, velnar check FILE.cnf, velnar log FILE.mag\n",
                   stderr);
        return 2;
    }
    preferRussianSystemDates(); // before Qt reads the system locale
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velnar-configurator"));
    QApplication::setApplicationVersion(QStringLiteral(VELNAR_VERSION));
    // Every window's icon, and the desktop entry the desktop matches it to.
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("velnar-configurator"));

    // Qt's dialogs, buttons and menus in Russian, dates and numbers as in Russia.
    installRussianLanguage(app);

    QStringList args = QApplication::arguments().mid(1);
    // For the start-up benchmarks: quit as soon as the window is shown and
    // the file given is open, printing the milliseconds since main() began,
    // the wall clock of the first frame and of the frame with the file open
    // (so a script can time both from the process start) and the resident
    // memory.
    const bool quitAfterShow = args.removeAll(QStringLiteral("--quit-after-show")) > 0;

    ensureDataFolder();
    MainWindow window;
    ModuleOperationController moduleLink;
    window.enableModuleOperations(&moduleLink);
    window.restoreLayout();
    window.show();
    // The window appears first; the file given (a file manager's double
    // click) opens into it right after its first frame.
    const QString path = args.value(0);
    afterFirstPaint(&window, [&window, &started, path, quitAfterShow] {
        const long long frameAt = wallClockNanoseconds();
        if (!path.isEmpty())
            window.openPath(path);
        if (!quitAfterShow)
            return;
        QTimer::singleShot(0, qApp, [&started, frameAt] {
            QApplication::processEvents(); // the frame with the file open
            std::printf("shown_ms=%lld frame_at_ns=%lld shown_at_ns=%lld resident_kb=%lld\n",
                        static_cast<long long>(started.elapsed()), frameAt, wallClockNanoseconds(),
                        residentKilobytes());
            QApplication::quit();
        });
    });
    return app.exec();
}
