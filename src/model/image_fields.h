#pragma once

// Field encodings of the image: bit sets (most significant byte first),
// packed decimal digit strings and two-digit pairs.

#include "configuration_image.h"
#include "number_set.h"

#include <QString>

// Number k of an n-byte set lives in byte offset + n-1 - (k-1)/8, bit (k-1)%8.
template<int N>
void writeBitSet(ConfigurationImage &image, int offset, int length, const NumberSet<N> &set)
{
    for (int i = 0; i < length; ++i)
        image[offset + i] = 0;
    for (int k = 1; k <= N && k <= 8 * length; ++k)
        if (set.contains(k))
            image[offset + length - 1 - (k - 1) / 8] |= quint8(1u << ((k - 1) % 8));
}

template<int N>
NumberSet<N> readBitSet(const ConfigurationImage &image, int offset, int length)
{
    NumberSet<N> set;
    for (int k = 1; k <= N && k <= 8 * length; ++k)
        if (image[offset + length - 1 - (k - 1) / 8] & (1u << ((k - 1) % 8)))
            set.set(k);
    return set;
}

// Packs decimal digits two per byte (first in the high nibble, a trailing
// single digit padded with 0xF) into length bytes pre-filled with 0xFF.
// False when the text holds a non-digit or does not fit.
bool writeDigitString(ConfigurationImage &image, int offset, int length, const QString &digits);
// Each byte with a high nibble 0..9 gives that digit, then its low nibble
// when that is 0..9; bytes with a high nibble above 9 give nothing.
QString readDigitString(const ConfigurationImage &image, int offset, int length);

bool isDecimalDigits(const QString &text);
