#pragma once

// Every fixed text of the two ГН-12 pages that the logic hands to the window:
// captions, connection state texts, prompts and the unit's messages.

#include <QString>

namespace NetworkUnitTexts {

// Load/store button.
inline QString loadFirstCaption()
{
    return QStringLiteral("Загрузить конфигурацию");
}
inline QString loadCaption()
{
    return QStringLiteral("Загрузить конфигурацию ГН-12");
}
inline QString storeCaption()
{
    return QStringLiteral("Сохранить конфигурацию ГН-12");
}
inline QString changeParametersCaption()
{
    return QStringLiteral("Изменить пар-ры соединения");
}
inline QString changePasswordCaption()
{
    return QStringLiteral("Изменить пароль доступа");
}

// Shown after "Соединение:".
inline QString connectionLabel()
{
    return QStringLiteral("Соединение:");
}
inline QString stateNeverConnected()
{
    return QStringLiteral("-----");
}
inline QString stateClosed()
{
    return QStringLiteral("----");
}
inline QString stateConnecting()
{
    return QStringLiteral("УСТ");
}
inline QString stateConnected()
{
    return QStringLiteral("ЕСТЬ");
}

// Field captions.
inline QString addressCaption()
{
    return QStringLiteral("IP-адрес:");
}
inline QString maskCaption()
{
    return QStringLiteral("Маска:");
}
inline QString gatewayCaption()
{
    return QStringLiteral("Шлюз:");
}
inline QString portCaption()
{
    return QStringLiteral("Порт:");
}

// Password prompts.
inline QString storePromptTitle()
{
    return QStringLiteral("Сохранение конфигурации ГН-12");
}
inline QString passwordChangePromptTitle()
{
    return QStringLiteral("Изменение пароля доступа ГН-12");
}
inline QString passwordPrompt()
{
    return QStringLiteral("Введите пароль доступа:");
}
inline QString newPasswordPrompt()
{
    return QStringLiteral("Введите новый пароль доступа:");
}

// The unit's answers, all under one title.
inline QString messageTitle()
{
    return QStringLiteral("Сохранение конфигурации");
}
inline QString configurationStored()
{
    return QStringLiteral("Конфигурация сохранена.");
}
inline QString passwordChanged()
{
    return QStringLiteral("Пароль доступа изменен.");
}
inline QString parametersStored()
{
    return QStringLiteral("Параметры соединения сохранены.");
}
inline QString accessDenied()
{
    return QStringLiteral("Конфигурация не сохранена. Нет доступа.");
}

// Input errors found before anything is sent.
inline QString inputErrorTitle()
{
    return QStringLiteral("Ошибка ввода...");
}
inline QString socketErrorTitle()
{
    return QStringLiteral("Ошибка ...");
}

} // namespace NetworkUnitTexts

namespace NetworkUnitTexts {

inline QString invalidPort(const QString &text)
{
    return QStringLiteral("\"%1\" не является номером порта (0..65535).").arg(text);
}
inline QString invalidAddress(const QString &caption, const QString &text)
{
    return QStringLiteral("%1 \"%2\" не является IP-адресом вида A.B.C.D (числа 0..255).").arg(caption, text);
}
inline QString invalidUnitPort(const QString &caption, const QString &text)
{
    return QStringLiteral("%1 \"%2\" не является номером порта (1..65535).").arg(caption, text);
}

// A station cell of the form A.B.C.D:PORT whose numbers do not fit.
inline QString addressNumberTooLarge(const QString &cell, int position, const QString &number)
{
    return QStringLiteral("\"%1\": %2-е число адреса (%3) больше 255.").arg(cell).arg(position).arg(number);
}
inline QString stationPortTooLarge(const QString &cell, const QString &port)
{
    return QStringLiteral("\"%1\": порт %2 больше 65535.").arg(cell, port);
}
inline QString stationPortZero(const QString &cell)
{
    return QStringLiteral("\"%1\": порт 0 недопустим (порт станции 1..65535).").arg(cell);
}
inline QString stationCellMalformed(const QString &cell)
{
    return QStringLiteral("\"%1\" не является адресом станции вида A.B.C.D:PORT.").arg(cell);
}
// A station table cell refused on store: the row and column are named.
inline QString stationCellRefused(const QString &row, const QString &column, const QString &reason)
{
    return QStringLiteral("%1, %2: %3").arg(row.trimmed(), column, reason);
}

// The password fields of store, parameter change and password change.
inline QString currentPasswordField()
{
    return QStringLiteral("Пароль доступа");
}
inline QString newPasswordField()
{
    return QStringLiteral("Новый пароль доступа");
}
inline QString passwordTooLong(const QString &field, int bytes)
{
    return QStringLiteral("%1 длиннее 16 символов (%2).").arg(field).arg(bytes);
}
inline QString passwordNotCp1251(const QString &field)
{
    return QStringLiteral("%1 содержит символы вне кодовой страницы 1251.").arg(field);
}

// Where to reach the unit.
inline QString invalidHost(const QString &text)
{
    return QStringLiteral("\"%1\" не является адресом ГН-12 вида HOST[:PORT] или [IPv6]:PORT.").arg(text);
}
inline QString ipv6NeedsBrackets(const QString &text)
{
    return QStringLiteral("\"%1\": адрес IPv6 с портом пишется в квадратных скобках, например [::1]:40000.").arg(text);
}

// The unit refused the password; the text fits the operation. Titled as an
// error, so the window shows the error icon.
inline QString accessErrorTitle()
{
    return QStringLiteral("Ошибка доступа");
}
inline QString passwordNotChanged()
{
    return QStringLiteral("Пароль доступа не изменен. Нет доступа (неверный пароль).");
}
inline QString parametersNotStored()
{
    return QStringLiteral("Параметры соединения не сохранены. Нет доступа (неверный пароль).");
}
inline QString storeDenied()
{
    return QStringLiteral("Конфигурация не сохранена. Нет доступа (неверный пароль).");
}

// The new password is asked twice.
inline QString repeatPasswordPrompt()
{
    return QStringLiteral("Повторите новый пароль доступа:");
}
inline QString passwordsDiffer()
{
    return QStringLiteral("Новый пароль и его повтор не совпадают. Пароль доступа не изменен.");
}

// Shown beside the connection state while the unit is waited for.
inline QString waitingForConnection(double seconds)
{
    return QStringLiteral("Соединение с ГН-12... (ожидание до %1 с)").arg(seconds);
}
inline QString waitingForAnswer(double seconds)
{
    return QStringLiteral("Ожидание ответа ГН-12... (до %1 с)").arg(seconds);
}

// What went wrong with the exchange...
inline QString unitClosedConnection()
{
    return QStringLiteral("ГН-12 закрыл соединение.");
}
inline QString undecodableReply(int code, int length)
{
    return QStringLiteral("Ответ ГН-12 не распознан (код %1, длина %2 байт). Соединение закрыто.")
        .arg(code)
        .arg(length);
}
inline QString cancelled()
{
    return QStringLiteral("Обмен с ГН-12 прерван (Отмена).");
}
inline QString socketFailure(const QString &target, const QString &reason)
{
    return QStringLiteral("ГН-12 %1: %2.").arg(target, reason);
}
// ...and what it leaves behind.
inline QString loadIncomplete()
{
    return QStringLiteral("Настройки ГН-12 не загружены.");
}
inline QString storeNotConfirmed()
{
    return QStringLiteral("Конфигурация не сохранена: ГН-12 не подтвердил запись адресов станций.");
}
inline QString storePartial()
{
    return QStringLiteral("Конфигурация сохранена не полностью: адреса станций записаны в ГН-12, запись "
                          "маршрутизации извещений не подтверждена. Загрузите конфигурацию и сохраните её снова.");
}
inline QString parametersNotConfirmed()
{
    return QStringLiteral("Параметры соединения не сохранены: ГН-12 не подтвердил изменение.");
}
inline QString passwordNotConfirmed()
{
    return QStringLiteral("Пароль доступа не изменен: ГН-12 не подтвердил изменение.");
}

// The unit left a request unanswered for the time limit.
inline QString noAnswer(double seconds)
{
    return QStringLiteral("ГН-12 не ответил за %1 с. Соединение закрыто.").arg(seconds);
}
inline QString noConnection(double seconds)
{
    return QStringLiteral("Нет соединения с ГН-12 за %1 с.").arg(seconds);
}

} // namespace NetworkUnitTexts
