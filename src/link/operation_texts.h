#pragma once

// Every text of the operation dialog and its message boxes, so the window
// only shows them.

#include "common/user_message.h"
#include "link/module_operation.h"
#include "link/operation_code.h"

#include <QString>

#include <optional>

namespace OperationText {
inline const QString DoneLabel = QStringLiteral("Выполнено:");
inline const QString CancelButton = QStringLiteral("Отмена");
inline const QString InitialPercent = QStringLiteral("0%");
inline const QString InitialPort = QStringLiteral("Порт: COM1");
// The dialog is built with the short form; every operation start shows the long one.
inline const QString InitialState = QStringLiteral("Состояние: Поиск МППЗУ.");
inline const QString Searching = QStringLiteral("Состояние: Поиск МППЗУ...");
inline const QString NotFound = QStringLiteral("Состояние: МППЗУ не найдено.");
inline const QString Loading = QStringLiteral("Состояние: Загрузка данных...");
inline const QString LoadDone = QStringLiteral("Состояние: Загрузка завершена.");
inline const QString LoadFailed = QStringLiteral("Состояние: Загрузка не завершена.");
inline const QString Writing = QStringLiteral("Состояние: Запись данных...");
inline const QString WriteDone = QStringLiteral("Состояние: Запись завершена.");
inline const QString WriteFailed = QStringLiteral("Состояние: Запись не завершена.");
inline const QString Cancelled = QStringLiteral("Состояние: Операция отменена.");
// The read-back after a configuration write.
inline const QString Verifying = QStringLiteral("Состояние: Проверка записи...");
inline const QString VerifyFailed = QStringLiteral("Состояние: Проверка записи не пройдена.");
inline const QString VerifyPercentPrefix = QStringLiteral("Проверка: ");
} // namespace OperationText

// After "МППЗУ не найдено." the dialog closes itself this much later.
constexpr int NotFoundCloseDelayMs = 10;

// "Порт: " + the port's name.
QString portLabelText(const QString &portName);

QString operationCaption(OperationCode code);

bool isReadOperation(OperationCode code);

// The question (or, for the program code, the "Вставте диск 1" box) shown
// before the thread starts. For a configuration read there is none while
// nothing is loaded (the start page "Ничего" shows). A configuration write
// names how many settings it changes when that is known (the module's
// configuration was read in this run). Anything but Yes on a question
// cancels the operation.
std::optional<UserMessage> operationConfirmation(OperationCode code, bool nothingLoaded,
                                                 std::optional<int> changedSettings = std::nullopt);

// "Вставте диск " + disk, caption "Смена дискеты".
UserMessage diskChangeMessage(int disk);

// The box shown when a transfer gave up, saying why (OperationResult::failure).
UserMessage transferFailedMessage(OperationCode code, TransferFailure failure = TransferFailure::NoReply);

// Blocks the operation moves when nothing goes wrong (the configuration write
// counts the identification block).
int operationBlockCount(OperationCode code);

// What the window says after the dialog closed: why the module was not found
// (no port opened at all: ports busy or missing; no port answered; another
// device answered), or where a transfer gave up and why, and for a write
// what the module holds now. A write cancelled after its first block is
// said to leave the module with an incomplete configuration (or program);
// a read-back that found a differing block names it. Nothing for success,
// nor for a cancel before anything was sent.
std::optional<UserMessage> operationOutcomeMessage(OperationCode code, const OperationResult &result);

// Before the program code is written: the file it comes from, then the
// module's data to be overwritten; Yes/No.
UserMessage programCodeQuestion(const QString &fileName);
