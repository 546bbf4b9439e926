// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/einleser.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace rk::ui {
class Dialoge;
}

namespace rk::uebersicht {

class SeiteProtokolle;
class SeiteSchueler;
class SeiteTabelle;
class SeiteTafel;

// The window of the class overview: a folder of saved protocols read on a
// thread of its own, shown as protocols, tasks, the tables of facts and
// each pupil's course; the two tables saved as CSV, the overview printed.
class FrmUebersicht : public QWidget {
    Q_OBJECT
public:
    explicit FrmUebersicht(ui::Dialoge& dialoge, QWidget* eltern = nullptr);

    // Reads the folder (the pages keep the previous one until it is read).
    void ordnerOeffnen(const QString& ordner);
    Einleser& einleser() { return m_einleser; }

    QLabel* lblTitel = nullptr;
    QLabel* lblOrdner = nullptr;
    QPushButton* cmdOrdner = nullptr;
    QPushButton* cmdNeuEinlesen = nullptr;
    QWidget* fraFortschritt = nullptr;
    QLabel* lblFortschritt = nullptr;
    QProgressBar* prgEinlesen = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QLabel* lblZusammenfassung = nullptr;
    QTabWidget* tabSeiten = nullptr;
    SeiteProtokolle* seiteProtokolle = nullptr;
    SeiteTabelle* seiteAufgaben = nullptr;
    SeiteTafel* seiteTafel = nullptr;
    SeiteSchueler* seiteSchueler = nullptr;
    SeiteTabelle* seiteUebersprungen = nullptr;
    QPushButton* cmdProtokolleCsv = nullptr;
    QPushButton* cmdAufgabenCsv = nullptr;
    QPushButton* cmdDrucken = nullptr;

private:
    void cmdOrdner_Click();
    void cmdNeuEinlesen_Click();
    void cmdAbbrechen_Click();
    void cmdProtokolleCsv_Click();
    void cmdAufgabenCsv_Click();
    void cmdDrucken_Click();
    void einleser_Fortschritt(int gelesen, int gefunden);
    void einleser_Fertig();

    void anzeigen();
    void knoepfeSetzen();
    void csvSpeichern(const QString& titel, const QString& vorschlag, const QByteArray& inhalt);
    QString zusammenfassung() const;

    ui::Dialoge& m_dialoge;
    Einleser m_einleser;
    QString m_ordner;          // the folder shown
    QString m_ordnerImLesen;   // the folder being read
    Klassenuebersicht m_daten; // what the pages show
    bool m_geladen = false;
};

} // namespace rk::uebersicht
