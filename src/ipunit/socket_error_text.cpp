/*
 * Maps a Qt socket error code to a fixed Russian message for the ГН-12 texts. All six proxy errors
 * share one text. Any code without a case of its own falls through to a generic text, which
 * carries the caller's fallback in parentheses when one is given.
 */
#include "ipunit/socket_error_text.h"

QString socketErrorText(QAbstractSocket::SocketError error, const QString &fallback)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Соединение отклонено (на этом порту ГН-12 не принимает соединения)");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("ГН-12 закрыл соединение");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Узел не найден");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("Нет прав на сетевое соединение");
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("Недостаточно системных ресурсов для соединения");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Истекло время ожидания соединения");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Сеть недоступна или соединение разорвано");
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("Адрес уже используется");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QStringLiteral("Адрес недоступен на этом компьютере");
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QStringLiteral("Операция не поддерживается (например, IPv6 отключён)");
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QStringLiteral("Ошибка прокси-сервера");
    // Codes not listed above, such as UnknownSocketError, leave the switch here and get the
    // generic text below.
    default:
        break;
    }
    // With fallback "Host unreachable" the result is "Ошибка сети (Host unreachable)"; an empty
    // fallback gives the bare "Ошибка сети".
    if (!fallback.isEmpty())
        return QStringLiteral("Ошибка сети (%1)").arg(fallback);
    return QStringLiteral("Ошибка сети");
}
