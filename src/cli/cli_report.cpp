// velnar report: the printed report of a .cnf file as a PDF or HTML file.

#include "cli_common.h"

#include "app/configuration_report.h"
#include "app/workspace.h"
#include "print/report_document.h"

#include <QFileInfo>
#include <QGuiApplication>

CliSyntax reportSyntax()
{
    return {QStringLiteral("report FILE.cnf -o OUT.pdf|OUT.html [--show-passwords] [--force]"),
            QStringLiteral("Записывает отчет о конфигурации (все разделы таблицами и результат проверки)\n"
                           "в файл PDF или HTML; формат задает расширение OUT."),
            {{{QStringLiteral("o")}, QStringLiteral("OUT"), QStringLiteral("файл отчета, .pdf или .html")},
             {{QStringLiteral("show-passwords")},
              QString(),
              QStringLiteral("показать пароли пользователей (иначе они скрыты)")},
             {{QStringLiteral("force")}, QString(), QStringLiteral("переписать существующий OUT")}}};
}

namespace {

QtMessageHandler previousHandler = nullptr;

// Without a desktop session (a service, a root shell) Qt notes that it has
// no runtime folder; the report needs none, and every line on stderr is the
// command's own.
void quietPlatformStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    // A PDF needs fonts, hence a QGuiApplication, but never a display: the
    // report draws on no screen. Windows' own platform needs none either,
    // and is the one installed beside the program: a platform named in the
    // environment for something else would stop the command.
    if (argc > 1 && qstrcmp(argv[1], "report") == 0) {
#ifdef Q_OS_WIN
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("windows")))
            qputenv("QT_QPA_PLATFORM", "windows");
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        previousHandler = qInstallMessageHandler(quietPlatformStart);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

int runReport(const QStringList &arguments)
{
    const CliSyntax syntax = reportSyntax();
    QCommandLineParser parser;
    const auto parsed = parseSingleConfiguration(parser, syntax, arguments);
    if (const int *code = std::get_if<int>(&parsed))
        return *code;
    const QString &path = std::get<QString>(parsed);
    if (!parser.isSet(QStringLiteral("o")))
        return usageFail(syntax, QStringLiteral("не указан файл отчета: -o OUT.pdf или -o OUT.html"));
    const QString out = QFileInfo(parser.value(QStringLiteral("o"))).absoluteFilePath();
    const QString suffix = QFileInfo(out).suffix().toLower();
    const bool pdf = suffix == QLatin1String("pdf");
    if (!pdf && suffix != QLatin1String("html"))
        return cliFileFail(out, QStringLiteral("неизвестный формат отчета: нужно расширение .pdf или .html"));

    Workspace workspace;
    if (!openConfigurationInput(path, workspace))
        return ExitBadInput;
    if (const auto code = checkOutputPath(out, {path}, parser.isSet(QStringLiteral("force"))))
        return *code;

    ReportOptions options;
    options.showPasswords = parser.isSet(QStringLiteral("show-passwords"));
    const QString html
        = configurationReportHtml({workspace.configuration(), workspace.tree(), workspace.image()}, options);
    QString reason;
    const bool written = pdf ? writeReportPdf(html, out, &reason) : writeWholeFile(out, html.toUtf8(), &reason);
    if (!written)
        return cliFileFail(out, withReason(QStringLiteral("отчет не записан"), reason), ExitFailure);
    return ExitOk;
}
