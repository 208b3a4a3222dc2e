#pragma once

// Byte-by-byte code page 1251 for the fixed 16-byte text fields, built once
// from the code page's own table so the codec looks each byte up at once.

#include <QByteArray>
#include <QString>

// The character of one byte, or a null QChar when the code page has none.
QChar cp1251Char(quint8 byte);
// The byte of one character, or -1 when the code page has none.
int cp1251ByteOf(QChar c);
