// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Mutations of a file's bytes that every reader of a line format must
// survive, for the fuzz tests of the readers.

#include <QByteArray>
#include <QByteArrayList>
#include <QRandomGenerator>

#include <algorithm>

namespace rk::test {

// A position from 0 to n - 1 (0 when n is 0).
inline qsizetype zufallsstelle(QRandomGenerator& z, qsizetype n)
{
    return static_cast<qsizetype>(z.bounded(static_cast<quint32>(std::max<qsizetype>(n, 1))));
}

// Mutation `art` of the bytes: 0 a byte flipped, 1 the file cut, 2 a line
// repeated, 3 a line left out, 4 two lines swapped. Returns false for any
// other kind, which the caller makes its own.
inline bool zeilenMutieren(QByteArray& b, QRandomGenerator& z, quint32 art)
{
    QByteArrayList zeilen;
    if (art >= 2 && art <= 4)
        zeilen = b.split('\n');
    switch (art) {
    case 0:
        if (!b.isEmpty())
            b[zufallsstelle(z, b.size())] = static_cast<char>(z.bounded(256));
        return true;
    case 1:
        b.truncate(zufallsstelle(z, b.size()));
        return true;
    case 2: {
        const qsizetype i = zufallsstelle(z, zeilen.size());
        zeilen.insert(i, zeilen.at(i));
        break;
    }
    case 3:
        zeilen.removeAt(zufallsstelle(z, zeilen.size()));
        break;
    case 4:
        zeilen.swapItemsAt(zufallsstelle(z, zeilen.size()), zufallsstelle(z, zeilen.size()));
        break;
    default:
        return false;
    }
    b = zeilen.join('\n');
    return true;
}

} // namespace rk::test
