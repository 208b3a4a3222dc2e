/*
 * Builds, on first use, a two-way table between the 256 code-page bytes and their characters by
 * decoding each byte alone and keeping it only when it encodes back to that byte, so cp1251Char
 * and cp1251ByteOf each answer with one array index or hash lookup.
 */
#include "cp1251_table.h"

#include "cp1251.h"

#include <QHash>

#include <array>

namespace {

struct Table {
    // Bytes that were not kept stay a null QChar here.
    std::array<QChar, 256> chars{};
    QHash<char16_t, quint8> bytes;

    Table()
    {
        for (int b = 0; b < 256; ++b) {
            const QString one = fromCp1251(QByteArray(1, char(b)));
            // Keep only bytes that decode to one character and encode back.
            if (one.size() != 1 || one.at(0) == QChar::ReplacementCharacter || toCp1251(one) != QByteArray(1, char(b)))
                continue;
            chars[size_t(b)] = one.at(0);
            bytes.insert(one.at(0).unicode(), quint8(b));
        }
    }
};

const Table &table()
{
    static const Table t;
    return t;
}

} // namespace

QChar cp1251Char(quint8 byte)
{
    return table().chars[byte];
}

int cp1251ByteOf(QChar c)
{
    const auto &bytes = table().bytes;
    const auto it = bytes.constFind(c.unicode());
    return it == bytes.constEnd() ? -1 : int(*it);
}
