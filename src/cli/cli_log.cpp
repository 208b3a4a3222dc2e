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
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    return value <= maximum ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int runLog(const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    QString fromText, toText, partitionText, zoneText, outPath;
    const bool hasFrom = takeOption(args, QStringLiteral("--from"), &fromText, &missing);
    const bool hasTo = takeOption(args, QStringLiteral("--to"), &toText, &missing);
    const bool hasPartition = takeOption(args, QStringLiteral("--partition"), &partitionText, &missing);
    const bool hasZone = takeOption(args, QStringLiteral("--zone"), &zoneText, &missing);
    const QStringList eventNames = takeRepeated(args, QStringLiteral("--event"), &missing);
    const bool hasOut = takeOption(args, QStringLiteral("-o"), &outPath, &missing);
    if (missing)
        return cliFail(QStringLiteral("у параметра нет значения"));
    if (int(hasPartition) + int(hasZone) + int(!eventNames.isEmpty()) > 1)
        return cliFail(QStringLiteral("--partition, --zone и --event нельзя указывать вместе"));
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return cliFail(args.isEmpty() ? QStringLiteral("не указан файл журнала событий (.mag)")
                                      : QStringLiteral("лишний или неизвестный параметр: ") + args.join(u' '));
    if (hasOut && outPath.isEmpty())
        return cliFail(QStringLiteral("пустое имя файла после -o"));

    LogSelection selection = LogSelection::initial();
    if (hasFrom) {
        const std::optional<QDate> from = parseDate(fromText);
        if (!from)
            return cliFail(QStringLiteral("неверная дата --from \"%1\", нужна ГГГГ-ММ-ДД").arg(fromText));
        selection.from = QDateTime(*from, QTime(0, 0));
    }
    if (hasTo) {
        const std::optional<QDate> to = parseDate(toText);
        if (!to)
            return cliFail(QStringLiteral("неверная дата --to \"%1\", нужна ГГГГ-ММ-ДД").arg(toText));
        selection.to = QDateTime(*to, QTime(0, 0));
    }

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
            return cliFail(QStringLiteral("неверная зона \"%1\": нужно число от 0 до %2").arg(zoneText).arg(MaxLogZone));
        selection.mode = LogViewMode::ByZone;
        selection.zone = *zone;
    } else if (!eventNames.isEmpty()) {
        selection.mode = LogViewMode::ByEventKind;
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

    // A fresh buffer, as at program start: a shorter file fills only its own length.
    EventLogBuffer buffer;
    const EventLogLoadResult loaded = loadEventLogFile(args.first(), buffer);
    if (!loaded.ok)
        return cliFail(loaded.messages.value(0).text + QStringLiteral(" (") + args.first() + u')');

    const DecodedLog log = decodeEventLog(buffer, selection);
    if (hasOut) {
        const ExportResult exported = exportLogText(outPath, log.textLines);
        if (!exported.written)
            return cliFail(QStringLiteral("не удалось записать %1%2")
                               .arg(outPath, exported.error.isEmpty() ? QString() : ": " + exported.error),
                           ExitFailure);
        return ExitOk;
    }
    for (const QString &line : log.textLines)
        cliOut() << line << '\n';
    return ExitOk;
}
