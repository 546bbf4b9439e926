// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What leaves the overview window, for the pupils it shows: the two tables
// as CSV files, the overview on paper, each pupil's assignment as a file
// and as a worksheet. Each goes through the window's dialogs and says in a
// message box what went wrong; the boxes carry the window's title.

#include "overview/klassenuebersicht.h"
#include "overview/uebersichtdruck.h"
#include "overview/uebungsauftraege.h"

#include <QString>

class QWidget;

namespace rk::ui {
class Dialoge;
}

namespace rk::uebersicht {

// The pupils of no class, when the window shows them alone.
inline const QString kOhneKlasse = QStringLiteral("ohne Klasse");

// Which pupils of the folder are shown, after the word "Schüler": " der
// Klasse 3 a" for a class chosen (`klassenauswahl` "Klasse 3 a"), " ohne
// Klasse", or nothing for every class (an empty `klassenauswahl`).
QString schuelerAuswahl(const QString& klassenauswahl);

class Ausgaben {
public:
    Ausgaben(ui::Dialoge& dialoge, QWidget* fenster);

    // Each asks where to, then saves or prints `gezeigt`, the pupils the
    // window shows; `klassenauswahl` as for schuelerAuswahl.
    void protokolleAlsCsv(const Klassenuebersicht& gezeigt);
    void aufgabenAlsCsv(const Klassenuebersicht& gezeigt);
    void uebersichtDrucken(const Klassenuebersicht& gezeigt, const Druckvorlage& vorlage);
    // Into a folder the teacher chooses; files there already are replaced
    // only when the teacher says so.
    void auftraegeSpeichern(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);
    void arbeitsblaetterDrucken(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);

private:
    void csvSpeichern(const QString& titel, const QString& vorschlag, const QByteArray& inhalt);
    // Says so where no pupil shown has a fact that is not sicher yet, with
    // what there is `nichts` to do ("keinen Übungsauftrag zu speichern").
    bool jemandHatAuftraege(const QList<Schuelerauftrag>& auftraege, const QString& klassenauswahl, const QString& nichts);
    void meldung(const QString& text);

    ui::Dialoge& m_dialoge;
    QWidget* m_fenster;
    QString m_auftragsordner; // where the assignments were saved last
};

} // namespace rk::uebersicht
