/*
 * Converts between QString and Windows-1251 bytes with Qt's codecs, making a fresh encoder or
 * decoder on each call so no codec state carries over.
 */
#include "cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray toCp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder(text);
}

QString fromCp1251(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder(bytes);
}

bool isCp1251Encodable(const QString &text)
{
    // A round trip also rules out ICU's best-fit substitutions.
    QStringEncoder encoder("windows-1251");
    const QByteArray out = encoder(text);
    // Equal sizes keep one byte per character, and decoding back to the same text catches
    // substitutions that encode without an error.
    return !encoder.hasError() && out.size() == text.size() && fromCp1251(out) == text;
}

int cp1251Byte(QChar c)
{
    const QString one(c);
    QStringEncoder encoder("windows-1251");
    const QByteArray out = encoder(one);
    if (encoder.hasError() || out.size() != 1 || fromCp1251(out) != one)
        return -1;
    return quint8(out.at(0));
}
