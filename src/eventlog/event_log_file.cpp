/*
 * Describes the file dialogs and messages for the event log and does its file input and output. It
 * reads a .mag file into a buffer, saves a buffer, and writes exported text lines in code page
 * 1251. Failures come back as UserMessages inside the result structs rather than being shown,
 * leaving display to the command layer. Both writes go through writeFileAtomically.
 */
#include "event_log_file.h"

#include "common/atomic_file.h"
#include "model/cp1251.h"

#include <QFile>

namespace {

const QString readErrorTitle = QStringLiteral("Ошибка чтения...");
const QString writeErrorTitle = QStringLiteral("Ошибка записи...");

QStringList openFilters()
{
    return {QStringLiteral("Файл конфигурации (*.cnf)"), QStringLiteral("Файл журнала событий (*.mag)"),
            QStringLiteral("Все (*)")};
}

} // namespace

FileDialogRequest openEventLogDialog(const QString &folder)
{
    return {QStringLiteral("Открыть журнал событий"), openFilters(), 1, QString(), folder};
}

FileDialogRequest saveEventLogDialog(const QString &folder)
{
    return {QStringLiteral("Сохранить журнал событий"),
            {QStringLiteral("Файл журнала событий (*.mag)")},
            0,
            QStringLiteral("mag"),
            folder};
}

FileDialogRequest exportTextDialog(const QString &folder)
{
    return {QStringLiteral("Сохранить в текстовый файл "),
            {QStringLiteral("Текстовый файл (*.txt)")},
            0,
            QStringLiteral("txt"),
            folder};
}

UserMessage overwriteQuestion()
{
    return question(QStringLiteral("Файл с таким именем существует. Переписать ?"),
                    QStringLiteral("Предупреждение..."));
}

EventLogLoadResult loadEventLogFile(const QString &path, EventLogBuffer &buffer)
{
    EventLogLoadResult result;
    QFile file;
    result.input = openInputFile(file, path);
    if (!result.input.ok()) {
        // A missing file gets its own message; any other open failure reports the error text from
        // openInputFile.
        const QString text = result.input.status == InputFileStatus::NotFound
                                 ? QStringLiteral("Файл журнала событий не найден !!!")
                                 : result.input.error;
        result.messages.append(infoMessage(text, readErrorTitle));
        return result;
    }
    // Read into a scratch block first so a failed read leaves the buffer whole.
    const QByteArray bytes = file.read(EventLogBuffer::Size);
    // At most Size bytes are read, and a read error returns with ok false and the buffer
    // untouched.
    if (file.error() != QFileDevice::NoError) {
        result.messages.append(infoMessage(QStringLiteral("Неудалось прочитать файл !!!"), readErrorTitle));
        return result;
    }
    // A fresh buffer, as at program start: a shorter file never leaves the
    // records of the log shown before it behind its end.
    EventLogBuffer fresh;
    // E.g. a 1000-byte file fills records 0..124 and leaves the rest zero.
    fresh.overwriteFrom(bytes);
    // The caller's buffer is replaced only after the read has completed.
    buffer = fresh;
    result.ok = true;
    return result;
}

EventLogLoadResult saveEventLogFile(const QString &path, const EventLogBuffer &buffer)
{
    EventLogLoadResult result;
    // Writes exactly Size bytes taken from the buffer.
    const FileWriteResult written
        = writeFileAtomically(path, QByteArray(reinterpret_cast<const char *>(buffer.data()), EventLogBuffer::Size));
    if (!written.ok()) {
        // The raw error is kept in the result beside the user message.
        result.writeError = written.error;
        result.messages.append(infoMessage(
            withSystemReason(QStringLiteral("Файл журнала событий не сохранен !!!"), written), writeErrorTitle));
        return result;
    }
    result.ok = true;
    return result;
}

UserMessage printToFileMessage()
{
    return infoMessage(QStringLiteral("Включен режим печати в файл."), QStringLiteral("Информация"));
}

QByteArray logExportBytes(const QStringList &lines)
{
    // No lines give an empty byte array rather than a lone CRLF.
    if (lines.isEmpty())
        return QByteArray();
    // One conversion for the whole text: the code page converter is costly to set up.
    const QString crlf = QStringLiteral("\r\n");
    // Every line, including the last, ends in CRLF.
    return toCp1251(lines.join(crlf) + crlf);
}

ExportResult exportLogText(const QString &path, const QStringList &lines)
{
    ExportResult result;
    const FileWriteResult written = writeFileAtomically(path, logExportBytes(lines));
    result.written = written.ok();
    // created is true for every outcome except NotCreated, which lets printEventLog tell a file
    // that was never created from a failed write.
    result.created = written.failure != FileWriteResult::Failure::NotCreated;
    result.error = written.error;
    return result;
}
