// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/hilfe.h"

#include "shell/programm.h"

#include <QDir>

namespace rk {

QString hilfedatei(const Programm& programm)
{
    return QDir(programm.plattform.programmordner()).filePath(QStringLiteral("HTMLHelp/FENOR_Hilfe.qch"));
}

void HilfeAnzeigen(Programm& programm, const QString& thema)
{
    programm.plattform.hilfeOeffnen(hilfedatei(programm), thema);
}

} // namespace rk
