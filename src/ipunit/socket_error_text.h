#pragma once

// The reason of a socket error in Russian, for the ГН-12 messages: the
// toolkit's own texts are English and name no host.

#include <QAbstractSocket>
#include <QString>

// "Соединение отклонено", "Узел не найден", ...; `fallback` (the toolkit's
// text) for an error without a text of its own.
QString socketErrorText(QAbstractSocket::SocketError error, const QString &fallback = QString());
