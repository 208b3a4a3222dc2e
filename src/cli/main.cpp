// velnar: the configurator's command line.

#include "cli_common.h"

#include <QCoreApplication>

namespace {

// The first argument is matched against name; run gets the remaining arguments, and syntax
// supplies the usage line for the overview.
struct Command {
    const char *name;
    int (*run)(const QStringList &);
    CliSyntax (*syntax)();
};

// The order here is both the order of the usage lines and the order in which names are matched.
const Command commands[] = {
    {"show", runShow, showSyntax}, {"resave", runResave, resaveSyntax}, {"check", runCheck, checkSyntax},
    {"new", runNew, newSyntax},    {"log", runLog, logSyntax},          {"module", runModule, moduleSyntax},
    {"gn12", runGn12, gn12Syntax}, {"diff", runDiff, diffSyntax},       {"report", runReport, reportSyntax},
};

QString overview()
{
    QString text = QStringLiteral("Использование:\n");
    for (const Command &c : commands)
        text += QStringLiteral("  velnar ") + c.syntax().usage + QLatin1Char('\n');
    text += QStringLiteral("Справка по команде: velnar КОМАНДА --help\n");
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application is made before anything reads the arguments; for "report" it is a
    // QGuiApplication with its own platform settings.
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velnar"));
    QStringList args = QCoreApplication::arguments().mid(1);
    // With no command at all the overview goes to stderr and the exit is ExitBadInput, while
    // --help sends it to stdout with ExitOk.
    if (args.isEmpty()) {
        cliErr() << overview();
        cliErr().flush();
        return ExitBadInput;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        cliOut() << overview();
        return finishOutput(ExitOk);
    }
    // Only the first argument picks the command, so an option put before it falls through to
    // "неизвестный параметр".
    for (const Command &c : commands)
        if (name == QLatin1String(c.name)) {
            const int code = c.run(args);
            const int finished = finishOutput(code);
            cliErr().flush();
            return finished;
        }
    cliFail(name.startsWith(u'-') ? QStringLiteral("неизвестный параметр ") + name
                                  : QStringLiteral("неизвестная команда \"%1\"").arg(name));
    cliErr() << overview();
    cliErr().flush();
    return ExitBadInput;
}
