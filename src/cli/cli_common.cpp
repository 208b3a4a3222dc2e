/*
 * Shared helpers of the command line. Every error, warning and relayed configurator message goes
 * through cliFail, which flushes stdout before writing one prefixed line on stderr, so the two
 * streams stay in order on one terminal. parseCommandLine registers a command's options plus
 * -h/--help with Qt's parser and turns its English failures into Russian usage lines;
 * parseSingleConfiguration builds on it for commands taking one file. .cnf inputs are decoded into
 * a Workspace through a ScriptedPrompter whose messages are printed afterwards; output paths are
 * checked before writing and written atomically.
 */
#include "cli_common.h"
#include "cli_console.h"

#include "app/configuration_procedures.h"
#include "app/object_description.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "common/atomic_file.h"
#include "common/input_file.h"
#include "model/configuration_image.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

QTextStream &cliOut()
{
    // Built on the first call and shared by every later one.
    static const std::unique_ptr<QTextStream> s = makeConsoleStream(stdout);
    return *s;
}

QTextStream &cliErr()
{
    static const std::unique_ptr<QTextStream> s = makeConsoleStream(stderr);
    return *s;
}

int cliFail(const QString &message, int code)
{
    // stdout is flushed first so that lines already printed appear before the error.
    cliOut().flush();
    cliErr() << "velnar: " << message << Qt::endl;
    return code;
}

int cliFileFail(const QString &path, const QString &message, int code)
{
    return cliFail(path + QStringLiteral(": ") + message, code);
}

void cliWarn(const QString &message)
{
    // A warning reuses cliFail with ExitOk and drops the returned code.
    cliFail(QStringLiteral("предупреждение: ") + message, ExitOk);
}

void cliReport(const UserMessage &message)
{
    cliFail(message.text, ExitOk);
}

void cliReport(const UserMessages &messages)
{
    for (const UserMessage &m : messages)
        cliReport(m);
}

QString withReason(const QString &message, const QString &reason)
{
    // Example: ("не удалось", "Disk full") gives "не удалось (Disk full)".
    return reason.isEmpty() ? message : message + QStringLiteral(" (") + reason + QLatin1Char(')');
}

QString helpText(const CliSyntax &syntax)
{
    QString text = QStringLiteral("Использование: velnar ") + syntax.usage + QLatin1Char('\n');
    if (!syntax.summary.isEmpty())
        text += syntax.summary + QLatin1Char('\n');
    // A copy, so -h/--help is added for the help text alone and the syntax's own list stays as
    // given.
    QList<CliOption> options = syntax.options;
    options.append({{QStringLiteral("h"), QStringLiteral("help")}, QString(), QStringLiteral("эта справка")});
    QStringList heads;
    qsizetype width = 0;
    for (const CliOption &o : options) {
        QStringList names;
        for (const QString &n : o.names)
            names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
        QString head = names.join(QStringLiteral(", "));
        if (!o.valueName.isEmpty())
            head += QLatin1Char(' ') + o.valueName;
        heads << head;
        // The widest head sets the column; each head is padded to width + 2 so every description
        // starts two spaces past the longest head.
        width = std::max(width, head.size());
    }
    text += QStringLiteral("\nПараметры:\n");
    for (qsizetype i = 0; i < options.size(); ++i)
        text += QStringLiteral("  ") + heads.at(i).leftJustified(width + 2) + options.at(i).description
                + QLatin1Char('\n');
    return text;
}

int usageFail(const CliSyntax &syntax, const QString &message)
{
    cliFail(message);
    cliErr() << "Использование: velnar " << syntax.usage << "\n(подробнее: velnar "
             << syntax.usage.section(QLatin1Char(' '), 0, 0) << " --help)\n";
    cliErr().flush();
    return ExitBadInput;
}

namespace {

// The argument as typed that QCommandLineParser reports as an unknown option
// (it gives the bare name).
QString typedOption(const QString &name, const QStringList &args)
{
    for (const QString &a : args) {
        // Arguments after "--" are positional, so no option is looked for there.
        if (a == QLatin1String("--"))
            break;
        if (!a.startsWith(QLatin1Char('-')))
            continue;
        // "--foo=1" and "-foo" both reduce to "foo"; the form returned keeps the dashes as typed
        // but drops the value.
        QString bare = a.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (bare == name)
            return a.section(QLatin1Char('='), 0, 0);
    }
    // Not found as typed, for example a letter inside a compacted "-xf" (whose bare form "xf"
    // matches neither name): rebuilt as "-x" with the usual dashes.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

std::optional<int> parseCommandLine(QCommandLineParser &parser, const CliSyntax &syntax, const QStringList &args)
{
    // "-abc" counts as -a -b -c, and options after a positional argument are still read as
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const CliOption &o : syntax.options)
        parser.addOption(QCommandLineOption(o.names, o.description, o.valueName));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()));
    // The parser expects the program name first, so a placeholder is put before args.
    const bool parsed = parser.parse(QStringList{QStringLiteral("velnar")} + args);
    // Help is checked before the parse result, so "--help" alongside a bad argument still prints
    // the help and exits 0.
    if (parser.isSet(QStringLiteral("help"))) {
        cliOut() << helpText(syntax);
        return ExitOk;
    }
    if (parsed)
        return std::nullopt;
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        QStringList typed;
        for (const QString &name : unknown)
            typed << typedOption(name, args);
        // An option given twice is named only once.
        typed.removeDuplicates();
        return usageFail(syntax, (typed.size() == 1 ? QStringLiteral("неизвестный параметр ")
                                                    : QStringLiteral("неизвестные параметры "))
                                     + typed.join(QStringLiteral(", ")));
    }
    // The other failures name their option between quotes.
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    const QString error = parser.errorText();
    // Empty when the error text holds no quoted part; the messages below then show nothing in its
    // place.
    const QString option = quoted.match(error).captured(1);
    // Qt's English error texts are told apart by their opening words; any other text is passed on
    // whole inside the generic message.
    if (error.startsWith(QLatin1String("Missing value")))
        return usageFail(syntax, QStringLiteral("у параметра %1 нет значения").arg(option));
    if (error.startsWith(QLatin1String("Unexpected value")))
        return usageFail(syntax, QStringLiteral("параметр %1 указывается без значения").arg(option));
    return usageFail(syntax, QStringLiteral("неверные параметры (%1)").arg(error));
}

bool openReadableInput(QFile &file, const QString &path, const QString &missingText, qint64 *size)
{
    const InputFileCheck check = openInputFile(file, path);
    switch (check.status) {
    case InputFileStatus::NotFound:
        cliFileFail(path, missingText);
        return false;
    case InputFileStatus::NotRegular:
        cliFileFail(path, QFileInfo(path).isDir()
                              ? QStringLiteral("это папка, а не файл")
                              : QStringLiteral("это не обычный файл (устройство, канал или сокет)"));
        return false;
    case InputFileStatus::Unreadable:
        cliFileFail(path, check.error);
        return false;
    case InputFileStatus::Ok:
        break;
    }
    // size is optional; nullptr skips reporting it.
    if (size)
        *size = check.size;
    return true;
}

namespace {

// The factory image beneath a short file, or the part of a long one left
// unread: the window tells it in a message box, the command line warns.
bool checkConfigurationInput(const QString &path, qint64 *size)
{
    QFile file;
    if (!openReadableInput(file, path, QStringLiteral("Файл конфигурации не найден !!!"), size))
        return false;
    // size must be non-null here: it is read after openReadableInput filled it. Neither a short
    // nor a long file stops the command; both only warn.
    if (*size < ConfigurationImage::Size)
        cliWarn(path
                + QStringLiteral(": размер файла %1 байт вместо %2: недостающее взято из заводских установок")
                      .arg(*size)
                      .arg(ConfigurationImage::Size));
    else if (*size > ConfigurationImage::Size)
        cliWarn(path
                + QStringLiteral(": размер файла %1 байт вместо %2: прочитаны только первые %2 байт")
                      .arg(*size)
                      .arg(ConfigurationImage::Size));
    return true;
}

} // namespace

bool openConfigurationInput(const QString &path, Workspace &workspace)
{
    qint64 size = 0;
    if (!checkConfigurationInput(path, &size))
        return false;
    ScriptedPrompter prompter;
    const bool opened = openConfigurationFile(workspace, prompter, path);
    // The size was warned about above, in the command line's words.
    const QString sizeNote = configurationSizeWarning(path, size).text;
    for (const UserMessage &m : std::as_const(prompter.messages))
        if (m.text != sizeNote)
            cliFileFail(path, m.text, ExitOk);
    return opened;
}

std::optional<QString> objectNameError(const QString &name)
{
    // The name is checked as value 0 of an otherwise blank description, the same form runNew
    // passes on.
    QStringList values(ConfigurationImage::DescriptionLineCount);
    values[0] = name;
    if (!objectNameAccepted(values)) {
        const UserMessage m = objectNameMissingMessage();
        return m.title + QLatin1Char(' ') + m.text;
    }
    // The dialog takes a backspace as editing; in a name given whole it is a
    // control character like any other.
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || !acceptDescriptionKey(0, QString(), c))
            return QStringLiteral("недопустимый символ в имени объекта: \"%1\"").arg(visibleText(QString(c)));
    // Typing the last character onto the rest checks the length: the dialog refuses a key that
    // would overflow the line.
    if (!acceptDescriptionKey(0, name.chopped(1), name.back()))
        return QStringLiteral("имя объекта длиннее строки описания (не более %1 символов)")
            .arg(DescriptionTypingLimit + 1 - ConfigurationImage::descriptionKeys().first().size());
    return std::nullopt;
}

std::optional<int> checkOutputPath(const QString &path, const QStringList &inputs, bool force)
{
    if (path.isEmpty())
        return cliFail(QStringLiteral("не указано имя файла для записи"));
    const QFileInfo info(path);
    // A path that does not exist yet needs no further check; canonical paths below resolve only
    // for existing files.
    if (!info.exists())
        return std::nullopt;
    for (const QString &input : inputs)
        if (QFileInfo(input).canonicalFilePath() == info.canonicalFilePath())
            return cliFileFail(path, QStringLiteral("файл для записи совпадает с входным файлом"));
    if (info.isDir())
        return cliFileFail(path, QStringLiteral("это папка, а не файл"));
    if (!info.isFile())
        return cliFileFail(path, QStringLiteral("это не обычный файл (устройство, канал или сокет); запись в него не "
                                                "выполняется"));
    // Without --force an existing file ends with ExitFailure, not ExitBadInput: the arguments were
    // valid but the write is refused.
    if (!force)
        return cliFileFail(
            path, QStringLiteral("Файл с таким именем существует; чтобы переписать его, укажите --force"), ExitFailure);
    return std::nullopt;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    const FileWriteResult written = writeFileAtomically(path, bytes);
    if (!written.ok())
        *reason = written.error;
    return written.ok();
}

int finishOutput(int code)
{
    QTextStream &out = cliOut();
    out.flush();
    // errno is cleared so that a value left by an earlier call is not taken for fflush's.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    // Success needs all three: the Qt stream's status, fflush and the C stream's error flag.
    if (flushed && out.status() == QTextStream::Ok && !std::ferror(stdout))
        return code;
    QString reason = out.device() ? out.device()->errorString() : QString();
    // A real errno wins; without one, an empty or generic Qt reason is replaced by the text of
    // EIO.
    if (error != 0 || reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO));
    cliFail(withReason(QStringLiteral("не удалось вывести результат на стандартный вывод"), reason), ExitFailure);
    // A command that already failed keeps its own code; only a success becomes ExitFailure.
    return code == ExitOk ? ExitFailure : code;
}

std::variant<QString, int> parseSingleConfiguration(QCommandLineParser &parser, const CliSyntax &syntax,
                                                    const QStringList &arguments)
{
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    const QStringList args = parser.positionalArguments();
    // Exactly one positional argument is accepted: none or several end in a usage error naming
    // which.
    if (args.size() != 1)
        return usageFail(syntax, args.isEmpty() ? QStringLiteral("не указан файл конфигурации (.cnf)")
                                                : QStringLiteral("лишние аргументы: ") + args.mid(1).join(u' '));
    return args.first();
}
