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

std::optional<UserMessage> operationConfirmation(OperationCode code, bool nothingLoaded)
{
    switch (code) {
    case OperationCode::ReadConfiguration:
        if (nothingLoaded)
            return std::nullopt;
        return question(QStringLiteral("Данные в компьютере будут перезаписаны. Продолжить?"),
                        QStringLiteral("Предупреждение"));
    case OperationCode::WriteConfiguration:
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

UserMessage transferFailedMessage(OperationCode code, TransferFailure failure)
{
    QString cause;
    switch (failure) {
    case TransferFailure::FaultyReplies:
        cause = QStringLiteral("МППЗУ отвечает с ошибками.");
        break;
    case TransferFailure::PortWriteFailed:
        cause = QStringLiteral("Порт не принимает данные (адаптер отключен?).");
        break;
    case TransferFailure::None:
    case TransferFailure::NoReply:
        cause = QStringLiteral("МППЗУ не отвечает.");
        break;
    }
    if (isReadOperation(code))
        return infoMessage(cause + QStringLiteral(" Данные не считаны!!!"), QStringLiteral("Ошибка чтения..."));
    return infoMessage(cause + QStringLiteral(" Запись не завершена!!!"), QStringLiteral("Ошибка записи..."));
}
