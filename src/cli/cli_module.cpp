// velnar module: the memory-module operations from the command line. The
// operation runs on its own thread as in the window; the questions and the
// disk-change prompts are asked on the terminal unless --yes answers them.

#include "cli_common.h"

#include "app/configuration_procedures.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "link/program_code.h"
#include "link/serial_port_channel.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <unistd.h>

namespace {

const QString Usage = QStringLiteral(
    "использование: velnar module read-config OUT.cnf | write-config IN.cnf | read-log OUT.mag | write-id"
    " | write-program IN.hex [--port DEVICE] [--yes]");

struct Options {
    QString port;
    bool yes = false;
};

bool stderrIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

// Shows a message box on the terminal: Yes/No questions take "y"/"д",
// information boxes wait for Enter. --yes answers everything with Yes.
bool ask(const UserMessage &message, const Options &options)
{
    cliErr() << message.title << ": " << message.text;
    if (options.yes) {
        cliErr() << (message.buttons == UserMessage::Buttons::YesNo ? " [да]\n" : "\n");
        cliErr().flush();
        return true;
    }
    cliErr() << (message.buttons == UserMessage::Buttons::YesNo ? " [д/н] " : " [Enter] ");
    cliErr().flush();
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        return false; // no terminal to answer: nothing is done
    if (message.buttons == UserMessage::Buttons::Ok)
        return true;
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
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
    cliErr() << operationCaption(request.code) << '\n';
    if (!controller.start(request)) {
        result.outcome = OperationOutcome::Cancelled;
        return result;
    }
    loop.exec();
    return result;
}

int reportFailure(const OperationResult &result, OperationCode code)
{
    switch (result.outcome) {
    case OperationOutcome::Completed:
        return ExitOk;
    case OperationOutcome::ModuleNotFound:
        return cliFail(QStringLiteral("МППЗУ не найдено."), ExitFailure);
    case OperationOutcome::TransferFailed: {
        const UserMessage m = transferFailedMessage(code);
        return cliFail(m.title + QStringLiteral(" ") + m.text, ExitFailure);
    }
    case OperationOutcome::Cancelled:
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);
    }
    return ExitFailure;
}

bool saveAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

int readInto(OperationCode code, const QString &out, const Options &options)
{
    // Nothing is loaded here, so reading asks no question; the file is
    // written only when every block arrived.
    OperationRequest request;
    request.code = code;
    const OperationResult result = runOperation(request, options);
    if (!result.succeeded())
        return reportFailure(result, code);
    QString error;
    if (!saveAtomically(out, result.data, &error))
        return cliFail(QStringLiteral("не удалось записать ") + out + QStringLiteral(": ") + error, ExitFailure);
    cliOut() << out << '\n';
    return ExitOk;
}

int writeConfiguration(const QString &in, const Options &options)
{
    if (!QFileInfo(in).isFile())
        return cliFail(QStringLiteral("Файл конфигурации не найден !!! (") + in + QLatin1Char(')'));
    Workspace workspace;
    ScriptedPrompter prompter;
    prompter.fileNames.append(in);
    const bool opened = openConfiguration(workspace, prompter);
    for (const UserMessage &m : std::as_const(prompter.messages))
        cliErr() << m.title << ": " << m.text << '\n';
    if (!opened)
        return ExitBadInput;

    // Encode and validate as the window does before writing.
    prompter.messages.clear();
    const WriteCheck check = prepareConfigurationWrite(workspace, prompter);
    if (check == WriteCheck::Cancelled)
        return cliFail(QStringLiteral("в конфигурации нет описания объекта; задайте его (velnar resave --name)"),
                       ExitFailure);
    if (check == WriteCheck::Refused) {
        for (const QString &line : workspace.errorLines())
            cliOut() << line << '\n';
        for (const UserMessage &m : std::as_const(prompter.messages))
            cliErr() << m.title << ": " << m.text << '\n';
        return ExitFailure;
    }
    if (!ask(*operationConfirmation(OperationCode::WriteConfiguration, false), options))
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);

    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = workspace.image().toByteArray();
    return reportFailure(runOperation(request, options), request.code);
}

int writeProgram(const QString &in, const Options &options)
{
    QFile file(in);
    if (!file.open(QIODevice::ReadOnly))
        return cliFail(QStringLiteral("не удалось открыть ") + in + QStringLiteral(": ") + file.errorString());
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    const HexLoadResult loaded = loadIntelHex(file.readAll(), request.programCode);
    if (!loaded.ok) {
        const UserMessage m = loaded.message();
        return cliFail(m.title + QStringLiteral(" ") + m.text);
    }
    if (!ask(*operationConfirmation(request.code, false), options))
        return cliFail(QStringLiteral("операция отменена"), ExitFailure);
    return reportFailure(runOperation(request, options), request.code);
}

} // namespace

int runModule(const QStringList &argsIn)
{
    QStringList args = argsIn;
    Options options;
    bool missing = false;
    takeOption(args, QStringLiteral("--port"), &options.port, &missing);
    options.yes = takeFlag(args, QStringLiteral("--yes"));
    if (missing || args.isEmpty())
        return cliFail(Usage);
    const QString command = args.takeFirst();
    const bool needsFile = command != QLatin1String("write-id");
    if (args.size() != (needsFile ? 1 : 0))
        return cliFail(Usage);

    if (command == QLatin1String("read-config"))
        return readInto(OperationCode::ReadConfiguration, args.first(), options);
    if (command == QLatin1String("read-log"))
        return readInto(OperationCode::ReadEventLog, args.first(), options);
    if (command == QLatin1String("write-config"))
        return writeConfiguration(args.first(), options);
    if (command == QLatin1String("write-program"))
        return writeProgram(args.first(), options);
    if (command == QLatin1String("write-id")) {
        OperationRequest request;
        request.code = OperationCode::WriteIdentificationCode;
        return reportFailure(runOperation(request, options), request.code);
    }
    return cliFail(Usage);
}
