// velnar module: the memory-module operations from the command line, through
// the same procedures as the window's "МППЗУ" menu. The operation runs on its
// own thread as in the window; the questions and the disk-change prompts are
// asked on the terminal unless --yes answers them, and what the procedures
// tell becomes the error line.

#include "cli_common.h"
#include "cli_console.h"
#include "cli_interrupt.h"

#include "app/configuration_procedures.h"
#include "app/module_procedures.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "link/serial_port_channel.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

struct Options {
    QString port;
    bool yes = false;
    bool force = false;
    bool verify = true; // --no-verify turns the read-back of a configuration write off
};

bool stderrIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

// Shows a message box on the terminal: Yes/No questions take "y"/"д",
// information boxes wait for Enter; the end of input is "no". --yes answers
// everything with Yes. subject, when given, names the file first.
bool ask(const UserMessage &message, const Options &options, const QString &subject = QString())
{
    if (!subject.isEmpty())
        cliErr() << "Файл: " << subject << '\n';
    cliErr() << message.title << ": " << message.text;
    if (options.yes) {
        cliErr() << (message.buttons == UserMessage::Buttons::YesNo ? " [да]\n" : "\n");
        cliErr().flush();
        return true;
    }
    cliErr() << (message.buttons == UserMessage::Buttons::YesNo ? " [д/н] " : " [Enter] ");
    cliErr().flush();
    const std::optional<QString> line = readInputLine();
    if (!line)
        return false; // no terminal to answer: nothing is done
    if (message.buttons == UserMessage::Buttons::Ok)
        return true;
    const QString answer = line->trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes") || answer == QStringLiteral("д")
           || answer == QStringLiteral("да");
}

void drawProgress(int position, const QString &percent)
{
    if (!stderrIsTerminal())
        return;
    constexpr int width = 32;
    const int filled = position * width / 128;
    cliErr() << "\r[" << QString(filled, QLatin1Char('#')) << QString(width - filled, QLatin1Char('.')) << "] "
             << percent.rightJustified(4) << ' ';
    cliErr().flush();
}

// Runs the operation on the operation thread and reports on stderr.
OperationResult runOperation(const OperationRequest &request, const Options &options)
{
    ModuleOperationController controller;
    if (!options.port.isEmpty()) {
        const QString device = options.port;
        controller.setChannelFactory([device]() { return std::make_unique<SerialPortChannel>(QStringList{device}); });
    }
    QEventLoop loop;
    OperationResult result;
    bool barShown = false;
    const auto endBar = [&]() {
        if (barShown)
            cliErr() << '\n';
        barShown = false;
    };
    QObject::connect(&controller, &ModuleOperationController::portTextChanged, &loop, [&](const QString &text) {
        endBar();
        cliErr() << text << '\n';
        cliErr().flush();
    });
    QObject::connect(&controller, &ModuleOperationController::stateTextChanged, &loop, [&](const QString &text) {
        endBar();
        cliErr() << text << '\n';
        cliErr().flush();
    });
    QObject::connect(&controller, &ModuleOperationController::progressChanged, &loop,
                     [&](int position, const QString &percent) {
                         drawProgress(position, percent);
                         barShown = stderrIsTerminal();
                     });
    QObject::connect(&controller, &ModuleOperationController::diskChangeRequested, &loop, [&](int disk) {
        endBar();
        controller.confirmDiskChange(ask(diskChangeMessage(disk), options));
    });
    QObject::connect(&controller, &ModuleOperationController::finished, &loop, [&](const OperationResult &r) {
        endBar();
        result = r;
        loop.quit();
    });
    InterruptGuard interrupts;
    QTimer interruptWatch;
    interruptWatch.setInterval(50);
    QObject::connect(&interruptWatch, &QTimer::timeout, &loop, [&]() {
        if (!InterruptGuard::requested())
            return;
        interruptWatch.stop();
        endBar();
        cliErr() << "Прервано (Ctrl+C)\n";
        cliErr().flush();
        controller.cancel();
    });
    cliErr() << operationCaption(request.code) << '\n';
    // The program code starts with the first disk, as the window's dialog does.
    if (request.code == OperationCode::WriteProgramCode && !ask(diskChangeMessage(1), options)) {
        result.outcome = OperationOutcome::Cancelled;
        return result;
    }
    if (!controller.start(request)) {
        result.outcome = OperationOutcome::Cancelled;
        return result;
    }
    interruptWatch.start();
    loop.exec();
    return result;
}

// Asks the procedures' questions on the terminal (the file named before the
// first one) and keeps what they tell for the error line.
class ConsolePrompter : public ScriptedPrompter
{
public:
    explicit ConsolePrompter(const Options &options, QString subject = QString())
        : options_(options)
        , subject_(std::move(subject))
    { }

    bool confirm(const UserMessage &question) override { return ask(question, options_, std::exchange(subject_, {})); }

private:
    const Options &options_;
    QString subject_;
};

ModuleOperationRunner consoleRunner(const Options &options)
{
    return [&options](const OperationRequest &request) { return runOperation(request, options); };
}

// Why a port named with --port gave no module: one that does not open is
// named with the system's reason, so a typing error or a busy port is not
// taken for a missing module.
std::optional<int> portProblem(const Options &options)
{
    if (options.port.isEmpty())
        return std::nullopt;
    const PortCheck check = checkSerialPort(options.port);
    if (check.result == PortCheck::Result::Missing)
        return cliFileFail(options.port, QStringLiteral("порт не найден"), ExitFailure);
    if (check.result == PortCheck::Result::Refused)
        return cliFileFail(
            options.port,
            withReason(QStringLiteral("порт не открывается (занят или это не последовательный порт)"), check.reason),
            ExitFailure);
    return std::nullopt;
}

// One line for a message box of several lines.
QString oneLine(const UserMessage &m)
{
    return m.title + QLatin1Char(' ') + QString(m.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The exit after an operation that ran: what the procedure told (why the
// module was not found, where a transfer gave up, what a write broken off
// left in the module) as the error line.
int reportOutcome(const OperationResult &result, const ConsolePrompter &prompter, const Options &options)
{
    if (result.succeeded())
        return ExitOk;
    if (result.outcome == OperationOutcome::ModuleNotFound && result.otherDevicePort.isEmpty())
        if (const std::optional<int> code = portProblem(options))
            return *code;
    if (!prompter.messages.isEmpty())
        return cliFail(oneLine(prompter.messages.last()), ExitFailure);
    return cliFail(QStringLiteral("операция отменена"), ExitFailure);
}

int readInto(OperationCode code, const QString &out, const Options &options)
{
    // Nothing is loaded here, so reading asks no question; the file is
    // written only when every block arrived.
    if (const auto refused = checkOutputPath(out, {}, options.force))
        return *refused;
    ConsolePrompter prompter(options);
    const ModuleCommandResult read = readModuleIntoFile(code, prompter, consoleRunner(options));
    if (!read.operation.succeeded())
        return reportOutcome(read.operation, prompter, options);
    if (!read.accepted)
        return cliFail(QStringLiteral("МППЗУ не содержит конфигурации; файл не записан"), ExitFailure);
    QString reason;
    if (!writeWholeFile(out, read.operation.data, &reason))
        return cliFileFail(out,
                           withReason(code == OperationCode::ReadEventLog
                                          ? QStringLiteral("Файл журнала событий не сохранен !!!")
                                          : QStringLiteral("Файл конфигурации не сохранен !!!"),
                                      reason),
                           ExitFailure);
    cliOut() << out << '\n';
    return ExitOk;
}

int writeConfiguration(const QString &in, const Options &options)
{
    Workspace workspace;
    if (!openConfigurationInput(in, workspace))
        return ExitBadInput;

    // Encoded, checked and asked about as in the window.
    ConsolePrompter prompter(options, in);
    const ModuleCommandResult written
        = writeConfigurationToModule(workspace, prompter, consoleRunner(options), options.verify);
    switch (written.end) {
    case ModuleCommandEnd::Refused:
        for (const QString &line : workspace.errorLines())
            cliOut() << line << '\n';
        cliReport(prompter.messages);
        return ExitFailure;
    case ModuleCommandEnd::Stopped:
        if (!prompter.descriptionDialogs.isEmpty()) // there is no dialog here to give one
            return cliFail(QStringLiteral("в конфигурации нет описания объекта; задайте его (velnar resave --name)"),
                           ExitFailure);
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);
    case ModuleCommandEnd::Ran:
        break;
    }
    return reportOutcome(written.operation, prompter, options);
}

int writeProgram(const QString &in, const Options &options)
{
    QFile file;
    if (!openReadableInput(file, in, QStringLiteral("файл не найден")))
        return ExitBadInput;
    file.close();
    // The file comes as the window's file dialog would give it; a refused
    // file is bad input, named with its line.
    ConsolePrompter prompter(options, in);
    prompter.fileNames.append(in);
    Workspace workspace;
    const ModuleCommandResult written = writeProgramCodeToModule(workspace, prompter, consoleRunner(options));
    switch (written.end) {
    case ModuleCommandEnd::Refused:
        return cliFileFail(in, oneLine(prompter.messages.last()));
    case ModuleCommandEnd::Stopped:
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);
    case ModuleCommandEnd::Ran:
        break;
    }
    return reportOutcome(written.operation, prompter, options);
}

} // namespace

CliSyntax moduleSyntax()
{
    return {
        QStringLiteral("module read-config OUT.cnf | write-config IN.cnf [--no-verify] | read-log OUT.mag | write-id"
                       " | write-program IN.hex [--port DEVICE] [--yes] [--force]"),
        QStringLiteral("Операции с МППЗУ. Вопросы задаются в терминале; конец ввода означает \"нет\"."),
        {{{QStringLiteral("port")},
          QStringLiteral("DEVICE"),
          QStringLiteral("последовательный порт МППЗУ (без него порты перебираются)")},
         {{QStringLiteral("yes")}, QString(), QStringLiteral("ответить \"да\" на вопросы и запросы смены диска")},
         {{QStringLiteral("no-verify")},
          QString(),
          QStringLiteral("не считывать записанную конфигурацию для проверки (write-config)")},
         {{QStringLiteral("force")}, QString(), QStringLiteral("переписать существующий OUT.cnf или OUT.mag")}}};
}

int runModule(const QStringList &arguments)
{
    const CliSyntax syntax = moduleSyntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    Options options;
    options.port = parser.value(QStringLiteral("port"));
    options.yes = parser.isSet(QStringLiteral("yes"));
    options.force = parser.isSet(QStringLiteral("force"));
    options.verify = !parser.isSet(QStringLiteral("no-verify"));
    if (parser.isSet(QStringLiteral("port")) && options.port.isEmpty())
        return usageFail(syntax, QStringLiteral("у параметра --port пустое значение"));
    QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return usageFail(syntax, QStringLiteral("не указана операция"));
    const QString command = args.takeFirst();
    static const QStringList known{QStringLiteral("read-config"), QStringLiteral("write-config"),
                                   QStringLiteral("read-log"), QStringLiteral("write-id"),
                                   QStringLiteral("write-program")};
    if (!known.contains(command))
        return usageFail(syntax, QStringLiteral("неизвестная операция \"%1\"").arg(command));
    const bool needsFile = command != QLatin1String("write-id");
    if (args.size() != (needsFile ? 1 : 0))
        return usageFail(syntax, args.isEmpty()
                                     ? QStringLiteral("не указан файл")
                                     : QStringLiteral("лишние аргументы: ") + args.mid(needsFile ? 1 : 0).join(u' '));

    if (command == QLatin1String("read-config"))
        return readInto(OperationCode::ReadConfiguration, args.first(), options);
    if (command == QLatin1String("read-log"))
        return readInto(OperationCode::ReadEventLog, args.first(), options);
    if (command == QLatin1String("write-config"))
        return writeConfiguration(args.first(), options);
    if (command == QLatin1String("write-program"))
        return writeProgram(args.first(), options);
    ConsolePrompter prompter(options);
    return reportOutcome(writeIdentificationToModule(prompter, consoleRunner(options)).operation, prompter, options);
}
