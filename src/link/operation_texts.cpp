/*
 * Builds every user-visible text of a module operation from its operation code and its
 * OperationResult, so the window only shows what these functions return. operationConfirmation
 * picks the question asked before the thread starts. operationBlockCount supplies the totals
 * behind the "block N of M" wording. operationOutcomeMessage reads outcome, failure, blocksDone,
 * portsOpened, otherDevicePort, transferRan and verifyRan to choose the single message shown after
 * the dialog closed. The private helpers share one scheme: a cause taken from the failure kind,
 * then a verdict and a title chosen by whether the code reads or writes, and for multi-block
 * writes a note on what the module now holds.
 */
#include "link/operation_texts.h"

#include "link/frames.h"

QString portLabelText(const QString &portName)
{
    return QStringLiteral("Порт: ") + portName;
}

QString operationCaption(OperationCode code)
{
    switch (code) {
    case OperationCode::ReadConfiguration:
        return QStringLiteral("Считывание конфигурации");
    case OperationCode::WriteConfiguration:
        return QStringLiteral("Запись конфигурации");
    case OperationCode::ReadEventLog:
        return QStringLiteral("Считывание журнала событий");
    case OperationCode::WriteIdentificationCode:
        return QStringLiteral("Запись кода идентификации");
    case OperationCode::WriteProgramCode:
        return QStringLiteral("Запись кода программы ГН-1");
    }
    // Reached only by a value outside the enumeration, which gets an empty caption.
    return {};
}

bool isReadOperation(OperationCode code)
{
    return code == OperationCode::ReadConfiguration || code == OperationCode::ReadEventLog;
}

std::optional<UserMessage> operationConfirmation(OperationCode code, bool nothingLoaded,
                                                 std::optional<int> changedSettings)
{
    // A configuration read asks only when there is loaded data it would overwrite. A configuration
    // write always asks, adding the count of changed settings when the caller knows it. The
    // program code write starts with the disk 1 box instead of a question. The event-log read and
    // the identification write go ahead without asking.
    switch (code) {
    case OperationCode::ReadConfiguration:
        if (nothingLoaded)
            return std::nullopt;
        return question(QStringLiteral("Данные в компьютере будут перезаписаны. Продолжить?"),
                        QStringLiteral("Предупреждение"));
    case OperationCode::WriteConfiguration:
        if (changedSettings)
            return question(QStringLiteral("Данные МППЗУ будут перезаписаны. Изменится настроек: %1. Продолжить?")
                                .arg(*changedSettings),
                            QStringLiteral("Предупреждение"));
        return question(QStringLiteral("Данные МППЗУ будут перезаписаны. Продолжить?"),
                        QStringLiteral("Предупреждение"));
    case OperationCode::WriteProgramCode:
        return diskChangeMessage(1);
    case OperationCode::ReadEventLog:
    case OperationCode::WriteIdentificationCode:
        break;
    }
    return std::nullopt;
}

UserMessage diskChangeMessage(int disk)
{
    return infoMessage(QStringLiteral("Вставте диск ") + QString::number(disk), QStringLiteral("Смена дискеты"));
}

namespace {

QString failureCause(TransferFailure failure)
{
    // NoReply and None share the no-reply text after the switch, so a failure still left at None
    // reads as the module not answering.
    switch (failure) {
    case TransferFailure::FaultyReplies:
        return QStringLiteral("МППЗУ отвечает с ошибками.");
    case TransferFailure::PortWriteFailed:
        return QStringLiteral("Порт не принимает данные (адаптер отключен?).");
    case TransferFailure::VerifyMismatch:
        return QStringLiteral("Записанные данные не совпадают с прочитанными.");
    case TransferFailure::None:
    case TransferFailure::NoReply:
        break;
    }
    return QStringLiteral("МППЗУ не отвечает.");
}

QString failureVerdict(OperationCode code)
{
    // The read/write split also chooses the box title in failureTitle, so a failed event-log read
    // and a failed configuration read are worded the same way.
    return isReadOperation(code) ? QStringLiteral("Данные не считаны!!!") : QStringLiteral("Запись не завершена!!!");
}

QString failureTitle(OperationCode code)
{
    return isReadOperation(code) ? QStringLiteral("Ошибка чтения...") : QStringLiteral("Ошибка записи...");
}

} // namespace

UserMessage transferFailedMessage(OperationCode code, TransferFailure failure)
{
    return infoMessage(failureCause(failure) + QLatin1Char(' ') + failureVerdict(code), failureTitle(code));
}

// These counts feed the "block N of M" text. The configuration write is 129 because the
// identification block comes on top of the 128 configuration blocks. The program code is
// ProgramPartBlocks × ProgramParts = 512 × 4 = 2048 blocks. A value outside the enumeration gives
// 0.
int operationBlockCount(OperationCode code)
{
    switch (code) {
    case OperationCode::ReadConfiguration:
        return 128;
    case OperationCode::WriteConfiguration:
        return 129;
    case OperationCode::ReadEventLog:
        return 256;
    case OperationCode::WriteIdentificationCode:
        return 1;
    case OperationCode::WriteProgramCode:
        return ModuleOperation::ProgramPartBlocks * ModuleOperation::ProgramParts;
    }
    return 0;
}

namespace {

// What a write broken off part-way leaves in the module.
QString incompleteWriteNote(OperationCode code)
{
    if (code == OperationCode::WriteProgramCode)
        return QStringLiteral("МППЗУ содержит неполный код программы: запишите его ещё раз, прежде чем "
                              "устанавливать МППЗУ в прибор.");
    return QStringLiteral("МППЗУ содержит неполную конфигурацию: запишите конфигурацию ещё раз, прежде чем "
                          "устанавливать МППЗУ в прибор.");
}

bool writesSeveralBlocks(OperationCode code)
{
    return code == OperationCode::WriteConfiguration || code == OperationCode::WriteProgramCode;
}

std::optional<UserMessage> cancelledMessage(OperationCode code, const OperationResult &result)
{
    // transferRan is set only once the module was found and the loop ran. So a cancel during the
    // search gets no box, and neither does any cancel of a read or of the single identification
    // block.
    if (!writesSeveralBlocks(code) || !result.transferRan)
        return std::nullopt; // nothing was sent, or nothing that can be left half-done
    const QString title = QStringLiteral("Предупреждение");
    // verifyRan means every write block was acknowledged, so the module holds the whole
    // configuration and only the check was cut short. That is why this case gets its own message
    // instead of the incomplete-write one.
    if (result.verifyRan)
        return infoMessage(QStringLiteral("Проверка записи отменена: конфигурация записана в МППЗУ, но не "
                                          "проверена. Запишите конфигурацию ещё раз с проверкой, прежде чем "
                                          "устанавливать МППЗУ в прибор."),
                           title);
    const QString what = code == OperationCode::WriteProgramCode ? QStringLiteral("Запись кода программы отменена.")
                                                                 : QStringLiteral("Запись конфигурации отменена.");
    return infoMessage(what + QStringLiteral(" Запись не завершена!!!\n") + incompleteWriteNote(code), title);
}

QString hexAddress(int address)
{
    // Pads to four hex digits with zeros and upper-cases only the digits, so the prefix stays
    // lower-case: 496 gives "0x01F0".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

UserMessage verifyFailedMessage(const OperationResult &result)
{
    const QString title = failureTitle(OperationCode::WriteConfiguration);
    // A mismatch names the 1-based block and its module address. For example, mismatchBlock 2 is
    // shown as block 3, at ConfigurationAddress + 2 × Frame::DataSize. Any other failure during
    // the read-back falls through to the cause plus the block being read.
    if (result.failure == TransferFailure::VerifyMismatch)
        return infoMessage(
            QStringLiteral("Проверка записи: блок %1 из %2 (адрес %3) в МППЗУ отличается от "
                           "записанного. Запись не выполнена!!!\nМППЗУ содержит искажённую "
                           "конфигурацию: запишите конфигурацию ещё раз, прежде чем устанавливать "
                           "МППЗУ в прибор; если ошибка повторится, замените МППЗУ.")
                .arg(result.mismatchBlock + 1)
                .arg(ModuleMap::ConfigurationBlocks)
                .arg(hexAddress(ModuleMap::ConfigurationAddress + result.mismatchBlock * Frame::DataSize)),
            title);
    // blocksDone counts the blocks read back before the loop ended, so the next block is where it
    // stopped. The cap keeps a count that already reached ConfigurationBlocks from naming a block
    // past the end.
    const int failedAt = qMin(result.blocksDone + 1, int(ModuleMap::ConfigurationBlocks));
    return infoMessage(failureCause(result.failure)
                           + QStringLiteral(" Проверка записи прервана на блоке %1 из %2. Запись не подтверждена!!!\n")
                                 .arg(failedAt)
                                 .arg(ModuleMap::ConfigurationBlocks)
                           + QStringLiteral("Конфигурация в МППЗУ не проверена: запишите её ещё раз, прежде чем "
                                            "устанавливать МППЗУ в прибор."),
                       title);
}

} // namespace

std::optional<UserMessage> operationOutcomeMessage(OperationCode code, const OperationResult &result)
{
    const QString title = failureTitle(code);
    switch (result.outcome) {
    case OperationOutcome::Completed:
        return std::nullopt;
    case OperationOutcome::Cancelled:
        return cancelledMessage(code, result);
    case OperationOutcome::ModuleNotFound:
        // An answering foreign device is checked first, since its port name pins down the cause.
        // Otherwise zero opened ports means the ports are busy or missing, and a non-zero count
        // means ports opened but none answered.
        if (!result.otherDevicePort.isEmpty())
            return infoMessage(QStringLiteral("На порту %1 ответило другое устройство, а не МППЗУ. Проверьте, что "
                                              "МППЗУ подключено к этому порту, или отключите другое устройство. "
                                              "МППЗУ не найдено!!!")
                                   .arg(result.otherDevicePort),
                               title);
        if (result.portsOpened == 0)
            return infoMessage(QStringLiteral("Ни один COM-порт не открылся (порт занят другой программой или "
                                              "отсутствует). МППЗУ не найдено!!!"),
                               title);
        return infoMessage(QStringLiteral("МППЗУ не найдено: не ответил ни один из открытых COM-портов (%1). "
                                          "Проверьте подключение МППЗУ.")
                               .arg(result.portsOpened),
                           title);
    case OperationOutcome::TransferFailed:
        break;
    }
    // After verifyRan the failure happened in the read-back, not in the write. It therefore gets
    // the read-back wording, whose block numbers count only the configuration blocks and not the
    // identification block.
    if (code == OperationCode::WriteConfiguration && result.verifyRan)
        return verifyFailedMessage(result);
    const int total = operationBlockCount(code);
    // Example: a configuration write that failed after 40 acknowledged blocks says block 41 of
    // 129. A blocksDone at or above the total is capped, so the text never names block 130.
    const int failedAt = qMin(result.blocksDone + 1, total);
    QString text = failureCause(result.failure) + QStringLiteral(" Сбой на блоке %1 из %2. ").arg(failedAt).arg(total)
                   + failureVerdict(code);
    // Only the configuration and program code writes add the note on what the module now holds.
    // Reads and the single-block identification write get just the cause, position and verdict.
    if (writesSeveralBlocks(code))
        text += QLatin1Char('\n') + incompleteWriteNote(code);
    return infoMessage(text, failureTitle(code));
}

UserMessage programCodeQuestion(const QString &fileName)
{
    // Unlike the other questions, this one names the source file, so the user can check which
    // program code is about to go into the module.
    return question(QStringLiteral("Код программы ГН-1 из файла \"%1\" будет записан в МППЗУ. Данные МППЗУ будут "
                                   "перезаписаны. Продолжить?")
                        .arg(fileName),
                    QStringLiteral("Предупреждение"));
}
