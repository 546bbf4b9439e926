// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialoge.h"

namespace rk::ui {

// The non-native save dialog: the chosen path exactly as entered, empty when
// cancelled; asks before an existing file is replaced, adds no extension.
// It opens in `ordner` when one is given, on the name `vorschlag`.
QString qtSpeichernDialog(QWidget* besitzer, const QString& titel, const QString& filter,
                          const QString& vorschlag = QString(), const QString& ordner = QString());
// A message box with OK only and no icon.
void qtMeldung(QWidget* besitzer, const QString& text, const QString& titel);
// A question box with Ja and Nein and no icon; `vorgabe` has the focus.
Antwort qtFrage(QWidget* besitzer, const QString& text, const QString& titel, Antwort vorgabe);

class QtDialoge final : public Dialoge {
public:
    QString ordnerWaehlen(QWidget* besitzer, const QString& titel, const QString& anfang) override;
    QString speichernUnter(QWidget* besitzer, const QString& titel, const QString& filter,
                           const QString& vorschlag, const QString& ordner) override;
    std::unique_ptr<Druckauftrag> drucken(QWidget* besitzer) override;
    void meldung(QWidget* besitzer, const QString& text, const QString& titel) override;
    Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) override;
};

} // namespace rk::ui
