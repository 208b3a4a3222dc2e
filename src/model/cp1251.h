#pragma once

// Windows-1251, the code page of every text the panel and the files carry.

#include <QByteArray>
#include <QString>

QByteArray toCp1251(const QString &text);
QString fromCp1251(const QByteArray &bytes);
// True when every character of text has a Windows-1251 byte.
bool isCp1251Encodable(const QString &text);
// The Windows-1251 byte of one character, or -1 when it has none.
int cp1251Byte(QChar c);
