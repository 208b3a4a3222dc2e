#pragma once

// Every fixed text of the two ГН-12 pages that the logic hands to the window:
// captions, connection state texts, prompts and the unit's messages.

#include <QString>

namespace NetworkUnitTexts {

// Load/store button.
inline QString loadFirstCaption() { return QStringLiteral("Загрузить конфигурацию"); }
inline QString loadCaption() { return QStringLiteral("Загрузить конфигурацию ГН-12"); }
inline QString storeCaption() { return QStringLiteral("Сохранить конфигурацию ГН-12"); }
inline QString changeParametersCaption() { return QStringLiteral("Изменить пар-ры соединения"); }
inline QString changePasswordCaption() { return QStringLiteral("Изменить пароль доступа"); }

// Shown after "Соединение:".
inline QString connectionLabel() { return QStringLiteral("Соединение:"); }
inline QString stateNeverConnected() { return QStringLiteral("-----"); }
inline QString stateClosed() { return QStringLiteral("----"); }
inline QString stateConnecting() { return QStringLiteral("УСТ"); }
inline QString stateConnected() { return QStringLiteral("ЕСТЬ"); }

// Field captions.
inline QString addressCaption() { return QStringLiteral("IP-адрес:"); }
inline QString maskCaption() { return QStringLiteral("Маска:"); }
inline QString gatewayCaption() { return QStringLiteral("Шлюз:"); }
inline QString portCaption() { return QStringLiteral("Порт:"); }

// Password prompts.
inline QString storePromptTitle() { return QStringLiteral("Сохранение конфигурации ГН-12"); }
inline QString passwordChangePromptTitle() { return QStringLiteral("Изменение пароля доступа ГН-12"); }
inline QString passwordPrompt() { return QStringLiteral("Введите пароль доступа:"); }
inline QString newPasswordPrompt() { return QStringLiteral("Введите новый пароль доступа:"); }

// The unit's answers, all under one title.
inline QString messageTitle() { return QStringLiteral("Сохранение конфигурации"); }
inline QString configurationStored() { return QStringLiteral("Конфигурация сохранена."); }
inline QString passwordChanged() { return QStringLiteral("Пароль доступа изменен."); }
inline QString parametersStored() { return QStringLiteral("Параметры соединения сохранены."); }
inline QString accessDenied() { return QStringLiteral("Конфигурация не сохранена. Нет доступа."); }

// Input errors found before anything is sent.
inline QString inputErrorTitle() { return QStringLiteral("Ошибка ввода..."); }
inline QString socketErrorTitle() { return QStringLiteral("Ошибка ..."); }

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

} // namespace NetworkUnitTexts
