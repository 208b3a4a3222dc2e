#include "link/operation_texts.h"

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
    return {};
}

bool isReadOperation(OperationCode code)
{
    return code == OperationCode::ReadConfiguration || code == OperationCode::ReadEventLog;
}

std::optional<UserMessage> operationConfirmation(OperationCode code, bool nothingLoaded,
                                                 std::optional<int> changedSettings)
{
    switch (code) {
    case OperationCode::ReadConfiguration:
        if (nothingLoaded)
            return std::nullopt;
        return question(QStringLiteral("Данные в компьютере будут перезаписаны. Продолжить?"),
                        QStringLiteral("Предупреждение"));
    case OperationCode::WriteConfiguration:
        if (changedSettings)
            return question(
                QStringLiteral("Данные МППЗУ будут перезаписаны. Изменится настроек: %1. Продолжить?").arg(*changedSettings),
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
    switch (failure) {
    case TransferFailure::FaultyReplies:
        return QStringLiteral("МППЗУ отвечает с ошибками.");
    case TransferFailure::PortWriteFailed:
        return QStringLiteral("Порт не принимает данные (адаптер отключен?).");
    case TransferFailure::None:
    case TransferFailure::NoReply:
        break;
    }
    return QStringLiteral("МППЗУ не отвечает.");
}

QString failureVerdict(OperationCode code)
{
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

std::optional<UserMessage> operationOutcomeMessage(OperationCode code, const OperationResult &result)
{
    const QString title = failureTitle(code);
    switch (result.outcome) {
    case OperationOutcome::Completed:
    case OperationOutcome::Cancelled:
        return std::nullopt;
    case OperationOutcome::ModuleNotFound:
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
    const int total = operationBlockCount(code);
    const int failedAt = qMin(result.blocksDone + 1, total);
    return infoMessage(failureCause(result.failure) + QStringLiteral(" Сбой на блоке %1 из %2. ").arg(failedAt).arg(total)
                           + failureVerdict(code),
                       failureTitle(code));
}

UserMessage programCodeQuestion(const QString &fileName)
{
    return question(QStringLiteral("Код программы ГН-1 из файла \"%1\" будет записан в МППЗУ. Данные МППЗУ будут "
                                   "перезаписаны. Продолжить?")
                        .arg(fileName),
                    QStringLiteral("Предупреждение"));
}
