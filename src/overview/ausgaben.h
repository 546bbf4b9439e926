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

    // The folder of the protocols shown: the dialogs open there until a
    // file or folder was chosen elsewhere.
    void setzeProtokollordner(const QString& ordner);

    // Each asks where to, then saves or prints `gezeigt`, the pupils the
    // window shows; `klassenauswahl` as for schuelerAuswahl. The save
    // dialogs propose a name with the class: "protokolle_3a.csv".
    void protokolleAlsCsv(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);
    void aufgabenAlsCsv(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);
    void uebersichtDrucken(const Klassenuebersicht& gezeigt, const Druckvorlage& vorlage);
    // Into a folder the teacher chooses; files there already are replaced
    // only when the teacher says so.
    void auftraegeSpeichern(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);
    // The class's assignment (klassenauftrag) as one file; the save dialog
    // asks before it replaces one.
    void klassenauftragSpeichern(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);
    void arbeitsblaetterDrucken(const Klassenuebersicht& gezeigt, const QString& klassenauswahl);

private:
    void csvSpeichern(const QString& titel, const QString& vorschlag, const QByteArray& inhalt);
    // Where a dialog opens: the folder chosen last, else that of the protocols.
    QString anfangsordner() const;
    // Says so where no pupil shown has a fact that is not sicher yet
    // (`jemand` false), with what there is `nichts` to do ("keinen
    // Übungsauftrag zu speichern"); returns `jemand`.
    bool jemandHatAuftraege(bool jemand, const QString& klassenauswahl, const QString& nichts);
    void meldung(const QString& text);

    ui::Dialoge& m_dialoge;
    QWidget* m_fenster;
    QString m_protokollordner;
    QString m_letzterOrdner; // where a file or the assignments were saved last
};

// The name a save dialog proposes: "protokolle_3a.csv" for `klassenauswahl`
// "Klasse 3 a" (the class without blanks, characters no file name takes as
// "_"), "protokolle_ohne_Klasse.csv", or "protokolle.csv" for every class.
QString dateivorschlag(const QString& stamm, const QString& klassenauswahl, const QString& endung);

} // namespace rk::uebersicht
