// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The way through the preparation screens for the selection tests.

#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "state/programmzustand.h"
#include "testumgebung.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace rk::test {

inline QStringList namen(std::initializer_list<const char*> liste)
{
    QStringList l;
    for (const char* n : liste)
        l << QString::fromLatin1(n);
    return l;
}

// Start screen (started if need be) with the content chosen → name screen,
// "Anna" of "3a" the first time → the selection screen of the content.
inline FrmOptionen& zurAuswahl(Umgebung& u, Rechenart art)
{
    if (!u.geladen(BildschirmId::frmStart))
        u.starten();
    auto& start = u.hole<FrmStart>();
    klick(start.optionFuer(art));
    klick(start.cmdWeiter);
    auto& name = u.hole<FrmName>();
    if (name.txtName->text().isEmpty()) {
        QTest::keyClicks(name.txtName, QStringLiteral("Anna"));
        QTest::keyClicks(name.txtKlasse, QStringLiteral("3a"));
    }
    klick(name.cmdWeiter);
    return static_cast<FrmOptionen&>(*u.programm.bildschirme.geladen(auswahlBildschirm(art)));
}

// ... then, unless Weiter is enabled already, the all-box of the first
// array ticked, and Weiter: the practice time screen.
inline FrmZeit& zurZeit(Umgebung& u, Rechenart art = Rechenart::Addition)
{
    auto& auswahl = zurAuswahl(u, art);
    if (!auswahl.cmdWeiter->isEnabled())
        klick(auswahl.chkFolge.isEmpty() ? auswahl.chkoUe.back() : auswahl.chkFolge.back());
    klick(auswahl.cmdWeiter);
    return u.hole<FrmZeit>();
}

// A screen reader's Toggle on a check box or option button.
inline void vorleserUmschalten(QWidget* knopf)
{
    QAccessible::queryAccessibleInterface(knopf)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
}

// Reihenfolge(1..n) holds each of 1..n once.
inline bool istPermutation(const Programmzustand& z, int n)
{
    std::vector<int> werte;
    for (int c = 1; c <= n; ++c)
        werte.push_back(z.Reihenfolge(c));
    std::sort(werte.begin(), werte.end());
    for (int i = 0; i < n; ++i)
        if (werte[std::size_t(i)] != i + 1)
            return false;
    return true;
}

} // namespace rk::test
