// velnar module: the memory-module operations from the command line. The
// operation runs on its own thread as in the window; the questions and the
// disk-change prompts are asked on the terminal unless --yes answers them.

#include "cli_common.h"
#include "cli_console.h"
#include "cli_interrupt.h"

#include "app/configuration_procedures.h"
#include "app/module_image_content.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "link/program_code.h"
#include "link/serial_port_channel.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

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
    QObject::connect(&controller, &ModuleOperationController::finished, &loop,
                     [&](const OperationResult &r) {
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
    if (!controller.start(request)) {
        result.outcome = OperationOutcome::Cancelled;
        return result;
    }
    interruptWatch.start();
    loop.exec();
    return result;
}

// Why a port named with --port gave no module: one that does not open is
// named with the system's reason, so a typing error or a busy port is not
// taken for a missing module.
int moduleNotFound(const Options &options)
{
    if (!options.port.isEmpty()) {
        const PortCheck check = checkSerialPort(options.port);
        if (check.result == PortCheck::Result::Missing)
            return cliFileFail(options.port, QStringLiteral("порт не найден"), ExitFailure);
        if (check.result == PortCheck::Result::Refused)
            return cliFileFail(options.port,
                               withReason(QStringLiteral("порт не открывается (занят или это не последовательный порт)"),
                                          check.reason),
                               ExitFailure);
    }
    return cliFail(QStringLiteral("МППЗУ не найдено."), ExitFailure);
}

// One line for a message box of several lines.
QString oneLine(const UserMessage &m)
{
    return m.title + QLatin1Char(' ') + QString(m.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

int reportFailure(const OperationResult &result, OperationCode code, const Options &options)
{
    switch (result.outcome) {
    case OperationOutcome::Completed:
        return ExitOk;
    case OperationOutcome::ModuleNotFound:
        if (!result.otherDevicePort.isEmpty())
            return cliFail(oneLine(*operationOutcomeMessage(code, result)), ExitFailure);
        return moduleNotFound(options);
    case OperationOutcome::TransferFailed:
    case OperationOutcome::Cancelled:
        // A write broken off part-way says what the module holds now.
        if (const std::optional<UserMessage> m = operationOutcomeMessage(code, result))
            return cliFail(oneLine(*m), ExitFailure);
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);
    }
    return ExitFailure;
}

int readInto(OperationCode code, const QString &out, const Options &options)
{
    // Nothing is loaded here, so reading asks no question; the file is
    // written only when every block arrived.
    OperationRequest request;
    request.code = code;
    if (const auto refused = checkOutputPath(out, {}, options.force))
        return *refused;
    const OperationResult result = runOperation(request, options);
    if (!result.succeeded())
        return reportFailure(result, code, options);
    if (code == OperationCode::ReadConfiguration) {
        // A module without a configuration is saved only when asked to.
        const ModuleImageContent content = moduleImageContent(ConfigurationImage::fromByteArray(result.data));
        if (const std::optional<UserMessage> q = noConfigurationQuestion(content, true); q && !ask(*q, options))
            return cliFail(QStringLiteral("МППЗУ не содержит конфигурации; файл не записан"), ExitFailure);
    }
    QString reason;
    if (!writeWholeFile(out, result.data, &reason))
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

    // Encode and validate as the window does before writing.
    ScriptedPrompter prompter;
    const WriteCheck check = prepareConfigurationWrite(workspace, prompter);
    if (check == WriteCheck::Cancelled)
        return cliFail(QStringLiteral("в конфигурации нет описания объекта; задайте его (velnar resave --name)"),
                       ExitFailure);
    if (check == WriteCheck::Refused) {
        for (const QString &line : workspace.errorLines())
            cliOut() << line << '\n';
        cliReport(prompter.messages);
        return ExitFailure;
    }
    if (!ask(*operationConfirmation(OperationCode::WriteConfiguration, false), options, in))
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);

    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = workspace.image().toByteArray();
    request.verify = options.verify;
    return reportFailure(runOperation(request, options), request.code, options);
}

int writeProgram(const QString &in, const Options &options)
{
    QFile file;
    if (!openReadableInput(file, in, QStringLiteral("файл не найден")))
        return ExitBadInput;
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return cliFileFail(in, withReason(QStringLiteral("Неудалось прочитать файл !!!"), file.errorString()));
    const HexLoadResult loaded = loadIntelHex(text, request.programCode);
    if (!loaded.ok) {
        const UserMessage m = loaded.message();
        return cliFileFail(in, m.title + QLatin1Char(' ') + m.text);
    }
    // The program replaces the module's content: the same question as before
    // a configuration is written, before anything is sent; then the first
    // disk prompt, as in the window.
    if (!ask(*operationConfirmation(OperationCode::WriteConfiguration, false), options, in)
        || !ask(*operationConfirmation(request.code, false), options))
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);
    return reportFailure(runOperation(request, options), request.code, options);
}

} // namespace

CliSyntax moduleSyntax()
{
    return {QStringLiteral("module read-config OUT.cnf | write-config IN.cnf [--no-verify] | read-log OUT.mag | write-id"
                           " | write-program IN.hex [--port DEVICE] [--yes] [--force]"),
            QStringLiteral("Операции с МППЗУ. Вопросы задаются в терминале; конец ввода означает \"нет\"."),
            {{{QStringLiteral("port")}, QStringLiteral("DEVICE"),
              QStringLiteral("последовательный порт МППЗУ (без него порты перебираются)")},
             {{QStringLiteral("yes")}, QString(), QStringLiteral("ответить \"да\" на вопросы и запросы смены диска")},
             {{QStringLiteral("no-verify")}, QString(),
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
        return usageFail(syntax, args.isEmpty() ? QStringLiteral("не указан файл") : QStringLiteral("лишние аргументы: ")
                                                      + args.mid(needsFile ? 1 : 0).join(u' '));

    if (command == QLatin1String("read-config"))
        return readInto(OperationCode::ReadConfiguration, args.first(), options);
    if (command == QLatin1String("read-log"))
        return readInto(OperationCode::ReadEventLog, args.first(), options);
    if (command == QLatin1String("write-config"))
        return writeConfiguration(args.first(), options);
    if (command == QLatin1String("write-program"))
        return writeProgram(args.first(), options);
    OperationRequest request;
    request.code = OperationCode::WriteIdentificationCode;
    return reportFailure(runOperation(request, options), request.code, options);
}
