// velnar: the configurator's command line.

#include "cli_common.h"

#include <QCoreApplication>

namespace {

struct Command {
    const char *name;
    int (*run)(const QStringList &);
    const char *usage;
};

const Command commands[] = {
    {"show", runShow, "show FILE.cnf [--json]"},
    {"resave", runResave, "resave IN.cnf OUT.cnf [--name NAME]"},
    {"check", runCheck, "check FILE.cnf"},
    {"new", runNew, "new OUT.cnf --name NAME"},
    {"log", runLog,
     "log FILE.mag [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--partition N | --zone N | --event NAME ...] [-o OUT.txt]"},
    {"module", runModule,
     "module read-config OUT.cnf | write-config IN.cnf | read-log OUT.mag | write-id | write-program IN.hex"
     " [--port DEVICE] [--yes]"},
    {"gn12", runGn12,
     "gn12 load HOST[:PORT] | store HOST[:PORT] --password PW [--station ROW.COL=A.B.C.D:PORT ...]"
     " [--route KIND=IPn:PRIORITY ...] | set-params HOST[:PORT] --password PW --ip A.B.C.D --mask A.B.C.D"
     " --gateway A.B.C.D --unit-port N | set-password HOST[:PORT] --password OLD --new-password NEW"},
};

int usage()
{
    cliErr() << "Использование:\n";
    for (const Command &c : commands)
        cliErr() << "  velnar " << c.usage << '\n';
    cliErr().flush();
    return ExitBadInput;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velnar"));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))
        return usage();
    const QString name = args.takeFirst();
    for (const Command &c : commands)
        if (name == QLatin1String(c.name)) {
            const int code = c.run(args);
            cliOut().flush();
            cliErr().flush();
            return code;
        }
    cliErr() << "velnar: неизвестная команда \"" << name << "\"\n";
    return usage();
}
