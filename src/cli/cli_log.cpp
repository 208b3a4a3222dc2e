// velnar log: the event log of a .mag file as the log page shows it, printed
// or written as the "Печать..." export.

#include "cli_common.h"

#include "eventlog/decoded_log.h"
#include "eventlog/event_log_file.h"
#include "eventlog/log_view_rules.h"
#include "model/event_code.h"

#include <QRegularExpression>

#include <optional>

namespace {

// Requires exactly the YYYY-MM-DD shape and then a real calendar date. For example, "2024-2-3" and
// "2024-02-30" both give nullopt.
std::optional<QDate> parseDate(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!iso.match(text).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// A partition or zone number as the page's edit would hold it: digits only,
// at most maximum.
std::optional<int> parseNumber(const QString &text, int maximum)
{
    // Nine digits always fit in int, so toInt cannot overflow here. Longer texts, signs and spaces
    // are refused by the pattern.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    return value <= maximum ? std::optional<int>(value) : std::nullopt;
}

} // namespace

CliSyntax logSyntax()
{
    return {
        QStringLiteral(
            "log FILE.mag [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--partition N | --zone N | --event NAME ...]"
            " [-o OUT.txt] [--force]"),
        QStringLiteral("Выводит журнал событий из файла .mag или записывает его в текстовый файл, как \"Печать...\".\n"
                       "Без --from и --to записи по дате не отбираются; если указана одна из дат, другая берется,\n"
                       "как на странице журнала: с 2004-10-26, по сегодняшний день."),
        {{{QStringLiteral("from")}, QStringLiteral("YYYY-MM-DD"), QStringLiteral("записи с этой даты")},
         {{QStringLiteral("to")}, QStringLiteral("YYYY-MM-DD"), QStringLiteral("записи по эту дату")},
         {{QStringLiteral("partition")}, QStringLiteral("N"), QStringLiteral("записи раздела N (0..32)")},
         {{QStringLiteral("zone")}, QStringLiteral("N"), QStringLiteral("записи зоны N (0..80)")},
         {{QStringLiteral("event")},
          QStringLiteral("NAME"),
          QStringLiteral("записи извещения NAME (можно указать несколько раз)")},
         {{QStringLiteral("o")},
          QStringLiteral("OUT.txt"),
          QStringLiteral("записать текст в файл (кодовая страница 1251)")},
         {{QStringLiteral("force")}, QString(), QStringLiteral("переписать существующий OUT.txt")}}};
}

// Checks run in order: exclusive filters, the file count, dates, the chosen filter, the input
// file, then the output path. Only then is the log loaded and decoded with the built selection.
// The result is printed, or written in the export form with -o.
int runLog(const QStringList &arguments)
{
    const CliSyntax syntax = logSyntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    const QString fromText = parser.value(QStringLiteral("from")), toText = parser.value(QStringLiteral("to")),
                  partitionText = parser.value(QStringLiteral("partition")),
                  zoneText = parser.value(QStringLiteral("zone")), outPath = parser.value(QStringLiteral("o"));
    const bool hasFrom = parser.isSet(QStringLiteral("from")), hasTo = parser.isSet(QStringLiteral("to")),
               hasPartition = parser.isSet(QStringLiteral("partition")), hasZone = parser.isSet(QStringLiteral("zone")),
               hasOut = parser.isSet(QStringLiteral("o"));
    const QStringList eventNames = parser.values(QStringLiteral("event"));
    const QStringList args = parser.positionalArguments();
    // At most one of the three filters may be used; summing the flags gives, for example, 2 for
    // --zone with --event.
    if (int(hasPartition) + int(hasZone) + int(!eventNames.isEmpty()) > 1)
        return usageFail(syntax, QStringLiteral("--partition, --zone и --event нельзя указывать вместе"));
    if (args.size() != 1)
        return usageFail(syntax, args.isEmpty() ? QStringLiteral("не указан файл журнала событий (.mag)")
                                                : QStringLiteral("лишние аргументы: ") + args.mid(1).join(u' '));
    const QString path = args.first();

    // The page's pickers always select by date; the command line only when
    // asked to, so that records outside 26.10.2004..today are not lost.
    LogSelection selection = LogSelection::initial();
    // Null times stand for no date limit and replace the initial selection's range.
    if (!hasFrom && !hasTo)
        selection.from = selection.to = QDateTime();
    if (hasFrom) {
        const std::optional<QDate> from = parseDate(fromText);
        if (!from)
            return cliFail(QStringLiteral("неверная дата --from \"%1\", нужна ГГГГ-ММ-ДД").arg(fromText));
        // Only the given end is replaced; the other keeps the initial selection's value, as the
        // syntax help describes.
        selection.from = QDateTime(*from, QTime(0, 0));
    }
    if (hasTo) {
        const std::optional<QDate> to = parseDate(toText);
        if (!to)
            return cliFail(QStringLiteral("неверная дата --to \"%1\", нужна ГГГГ-ММ-ДД").arg(toText));
        selection.to = QDateTime(*to, QTime(0, 0));
    }
    // Both ends are midnights, so equal dates pass and a one-day range is allowed.
    if (hasFrom && hasTo && selection.from > selection.to)
        return cliFail(QStringLiteral("дата --from %1 позже даты --to %2").arg(fromText, toText));

    // Only one of these branches can apply, since combined filters were refused above.
    if (hasPartition) {
        const std::optional<int> partition = parseNumber(partitionText, MaxLogPartition);
        if (!partition)
            return cliFail(QStringLiteral("неверный раздел \"%1\": нужно число от 0 до %2")
                               .arg(partitionText)
                               .arg(MaxLogPartition));
        selection.mode = LogViewMode::ByPartition;
        selection.partition = *partition;
    } else if (hasZone) {
        const std::optional<int> zone = parseNumber(zoneText, MaxLogZone);
        if (!zone)
            return cliFail(
                QStringLiteral("неверная зона \"%1\": нужно число от 0 до %2").arg(zoneText).arg(MaxLogZone));
        selection.mode = LogViewMode::ByZone;
        selection.zone = *zone;
    } else if (!eventNames.isEmpty()) {
        selection.mode = LogViewMode::ByEventKind;
        // Each name checks its own kind, so several --event options mark several kinds. An unknown
        // name stops with the list of valid names.
        for (const QString &name : eventNames) {
            const int code = eventCodeByName(name);
            if (code < 0)
                return cliFail(QStringLiteral("неизвестное извещение \"%1\"; допустимы: \"%2\"")
                                   .arg(name, eventKindNames().join(QStringLiteral("\", \""))));
            selection.setChecked(EventCode(code));
        }
    } else if (hasFrom || hasTo) {
        selection.mode = LogViewMode::ByDate;
    }

    // The file is opened only to check that it can be read. The QFile is closed when it leaves
    // scope at the end of the if statement.
    if (QFile file; !openReadableInput(file, path, QStringLiteral("Файл журнала событий не найден !!!")))
        return ExitBadInput;
    // The output path is checked before any reading, with the input path and the --force flag
    // passed along.
    if (hasOut)
        if (const auto code = checkOutputPath(outPath, {path}, parser.isSet(QStringLiteral("force"))))
            return *code;

    // A fresh buffer, as at program start: a shorter file fills only its own length.
    EventLogBuffer buffer;
    const EventLogLoadResult loaded = loadEventLogFile(path, buffer);
    // A failed load reports its first message; value(0) yields an empty message when there is
    // none.
    if (!loaded.ok)
        return cliFileFail(path, loaded.messages.value(0).text);
    // A wrong size still decodes, with a warning naming both sizes. A short file leaves the rest
    // of the buffer empty. A long one is read only up to EventLogBuffer::Size.
    if (loaded.wrongSize())
        cliWarn(path
                + (loaded.input.size < EventLogBuffer::Size
                       ? QStringLiteral(": размер файла %1 байт вместо %2: записи за концом файла пусты")
                       : QStringLiteral(": размер файла %1 байт вместо %2: прочитаны только первые %2 байт"))
                      .arg(loaded.input.size)
                      .arg(EventLogBuffer::Size));

    const DecodedLog log = decodeEventLog(buffer, selection);
    if (hasOut) {
        QString reason;
        // The whole export is written at once from logExportBytes. A failure exits with
        // ExitFailure and the reason.
        if (!writeWholeFile(outPath, logExportBytes(log.textLines), &reason))
            return cliFileFail(outPath, withReason(QStringLiteral("текстовый файл не записан"), reason), ExitFailure);
        return ExitOk;
    }
    // Without -o, each line goes to standard output ending in \n.
    for (const QString &line : log.textLines)
        cliOut() << line << '\n';
    return ExitOk;
}
