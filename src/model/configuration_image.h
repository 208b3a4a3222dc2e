#pragma once

// The 8192-byte configuration image: the memory module's configuration area
// and a .cnf file byte for byte. Plain bytes plus readers of the two areas
// the shell looks at directly (object description, installer password).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

class ConfigurationImage
{
public:
    static constexpr int Size = 8192;

    // Object description: seven 64-byte lines from this offset.
    static constexpr int DescriptionOffset = 3648;
    static constexpr int DescriptionLineLength = 64;
    static constexpr int DescriptionLineCount = 7;
    // First byte of a described image: cp1251 "Н" of "Наименование объекта".
    static constexpr quint8 DescribedMark = 0xCD;
    // Installer password: three bytes, each two digits as a number 0..99.
    static constexpr int InstallerPasswordOffset = 3150;

    ConfigurationImage() { bytes_.fill(0); }

    quint8 *data() { return bytes_.data(); }
    const quint8 *data() const { return bytes_.data(); }
    static constexpr int size() { return Size; }

    quint8 &operator[](int offset) { return bytes_[size_t(offset)]; }
    quint8 operator[](int offset) const { return bytes_[size_t(offset)]; }

    QByteArray toByteArray() const;
    // Requires exactly Size bytes; anything else gives an all-zero image
    // and sets *ok to false.
    static ConfigurationImage fromByteArray(const QByteArray &bytes, bool *ok = nullptr);

    // Byte 3648 is 0xCD; nothing else is checked.
    bool isDescribed() const { return bytes_[DescriptionOffset] == DescribedMark; }
    // The text after the first "=" of the first description line, up to a
    // zero byte or the line's end; "Без имени" when the line holds no "=".
    QString objectName() const;
    // Line i (0..6) up to its first zero byte or its 64 bytes.
    QString descriptionLine(int i) const;
    // Zeroes the 448 description bytes and writes "key=value" lines
    // (each cut to 64 bytes).
    void writeDescription(const QStringList &values);
    // The seven keys, in line order.
    static const QStringList &descriptionKeys();

    // Each of the three bytes as two decimal digits; empty when a byte is
    // above 99 (erased or never set).
    QString installerPassword() const;
    // Six decimal digits; false (and nothing written) otherwise.
    bool setInstallerPassword(const QString &sixDigits);

    friend bool operator==(const ConfigurationImage &a, const ConfigurationImage &b) { return a.bytes_ == b.bytes_; }

private:
    std::array<quint8, Size> bytes_;
};
