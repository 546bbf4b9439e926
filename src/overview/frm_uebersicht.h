// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/ausgaben.h"
#include "overview/einleser.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace rk::ui {
class Dialoge;
}

namespace rk::uebersicht {

class SeiteFaktentabelle;
class SeiteProtokolle;
class SeiteSchueler;
class SeiteTabelle;

// The window of the class overview: a folder of saved protocols read on a
// thread of its own, shown as protocols, tasks, the tables of facts and
// each pupil's course, all of one class or of every class. What it saves
// and prints for the pupils shown (CSV files, the print, assignments,
// worksheets) goes through its Ausgaben.
class FrmUebersicht : public QWidget {
    Q_OBJECT
public:
    explicit FrmUebersicht(ui::Dialoge& dialoge, QWidget* eltern = nullptr);

    // Reads the folder (the pages keep the previous one until it is read).
    void ordnerOeffnen(const QString& ordner);
    // Asks for a folder and reads it.
    void ordnerWaehlen();
    Einleser& einleser() { return m_einleser; }

private:
    void ordnerWaehlenGeklickt();
    void neuEinlesenGeklickt();
    void abbrechenGeklickt();
    void klasseGewaehlt(int index);
    void protokolleCsvGeklickt();
    void aufgabenCsvGeklickt();
    void druckenGeklickt();
    void auftraegeGeklickt();
    void klassenauftragGeklickt();
    void arbeitsblaetterGeklickt();
    void einlesenFortgeschritten(int gelesen, int gefunden);
    void einlesenFertig();

    void klassenwahlFuellen();
    void anzeigen();
    void knoepfeSetzen();
    QString zusammenfassung() const;
    // "Klasse 3 a", "ohne Klasse", or empty for every class.
    QString klassenauswahl() const;

    QLabel* m_ordnerAnzeige = nullptr;
    QPushButton* m_ordnerWaehlen = nullptr;
    QPushButton* m_neuEinlesen = nullptr;
    QWidget* m_fortschritt = nullptr;
    QLabel* m_fortschrittText = nullptr;
    QProgressBar* m_fortschrittsbalken = nullptr;
    QPushButton* m_abbrechen = nullptr;
    QComboBox* m_klassenwahl = nullptr;
    QLabel* m_zusammenfassung = nullptr;
    QTabWidget* m_seiten = nullptr;
    SeiteProtokolle* m_protokolle = nullptr;
    SeiteTabelle* m_aufgaben = nullptr;
    SeiteFaktentabelle* m_fakten = nullptr;
    SeiteSchueler* m_schueler = nullptr;
    SeiteTabelle* m_uebersprungen = nullptr;
    QPushButton* m_protokolleCsv = nullptr;
    QPushButton* m_aufgabenCsv = nullptr;
    QPushButton* m_drucken = nullptr;
    QPushButton* m_auftraege = nullptr;
    QPushButton* m_klassenauftrag = nullptr;
    QPushButton* m_arbeitsblaetter = nullptr;

    ui::Dialoge& m_dialoge;
    Ausgaben m_ausgaben;
    Einleser m_einleser;
    QString m_ordner;        // the folder shown
    QString m_ordnerImLesen; // the folder being read
    // What was read, and the part of it the pages show (one class or all).
    // The pages keep a share of what they show.
    std::shared_ptr<const Klassenuebersicht> m_alle;
    std::shared_ptr<const Klassenuebersicht> m_gezeigt;
};

} // namespace rk::uebersicht
