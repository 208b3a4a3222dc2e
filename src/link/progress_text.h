#pragma once

// Progress arithmetic of the operation dialog: the bar runs 0..128 and the
// percent label shows whole percents; halves go to the even neighbour, so
// 16 of 128 blocks shows "12%" and 48 shows "38%".

#include <QString>
#include <QtGlobal>

// The integer nearest to num / den (den > 0, num >= 0), ties to even.
constexpr int nearestTiesEven(qint64 num, qint64 den)
{
    const qint64 q = num / den;
    const qint64 twiceRest = 2 * (num % den);
    if (twiceRest > den || (twiceRest == den && (q % 2) != 0))
        return int(q + 1);
    return int(q);
}

// nearest(done / total * 100) + "%".
inline QString percentText(qint64 done, qint64 total)
{
    return QString::number(nearestTiesEven(done * 100, total)) + QLatin1Char('%');
}
