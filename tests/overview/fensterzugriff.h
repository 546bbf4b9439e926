// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of the class overview's window, found by their object names,
// for the tests and the pictures of the window.

#include <QObject>
#include <QString>

#include <cstdlib>

namespace rk::test {

// The control of that name below `eltern`; the program ends without it.
template <class T>
T* kind(const QObject* eltern, const char* name)
{
    T* k = eltern->findChild<T*>(QString::fromLatin1(name));
    if (!k)
        qFatal("%s fehlt", name);
    return k;
}

} // namespace rk::test
