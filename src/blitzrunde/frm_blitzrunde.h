// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blitzrunde/rundenablauf.h"
#include "evaluation/uebungsauftrag.h"
#include "selection/katalog.h"

#include <QDialog>
#include <QList>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rk::ui {
class Ansage;
class Plattform;
} // namespace rk::ui

namespace rk::blitz {

// The set-up of a class round, "Blitzrunde": the tasks (task sets of the
// program ticked in any mix, or the tasks of an assignment file), how many
// of them, how long each shows and whether its solution follows. "Blitzrunde
// starten" is the default button. Laid out by Qt's layouts, so that it grows
// with its fonts and mirrors for languages written from right to left.
class FrmBlitzrunde : public QDialog {
    Q_OBJECT
public:
    explicit FrmBlitzrunde(ui::Plattform& plattform, QWidget* eltern = nullptr);

    // Takes the tasks of the assignment file at `pfad` instead of the ticked
    // sets; its title (or, without one, the file's name) shows. The reason
    // when the file cannot be used; empty when it was taken. The path is
    // chosen in the file dialog, or given as the bytes of its name on the
    // command line.
    QString dateiLaden(const QString& pfad);
    QString dateiLaden(const QByteArray& pfad);

    // The tasks chosen, in the order of the sets or of the file.
    std::vector<katalog::Zeile> gewaehlteAufgaben() const;
    int anzahl() const;           // the most a round holds; 0: "alle"
    Rundenwahl wahl() const;
    QString dateititel() const;   // the title shown for the file; empty for ticked sets

    // The task sets of a content: one box per set, then the all-box.
    struct Satzfeld {
        const katalog::Feld* feld;
        QList<QCheckBox*> kaestchen;
    };
    std::vector<Satzfeld> satzfelder;   // in the order of the contents
    QPushButton* cmdDatei;
    QLabel* lblDatei;
    QLabel* lblAufgzahl;
    QList<QRadioButton*> optAnzahl;     // 10, 20, 30, alle
    QList<QRadioButton*> optZeigen;     // 2 s … 8 s, bis zum Weiterklick
    QList<QRadioButton*> optLoesung;    // danach zeigen, nicht zeigen
    QPushButton* cmdStarten;
    ui::Ansage* ansage;                 // the count as it changes, for a screen reader

Q_SIGNALS:
    void startenGeklickt();
    void geschlossen();

public Q_SLOTS:
    // Esc and the window's close button: the program ends.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QGroupBox* inhaltsrahmen(Rechenart art);
    QGroupBox* optionsrahmen(const QString& titel, const QStringList& texte, int gewaehlt, QList<QRadioButton*>& knoepfe);
    void kaestchenGeaendert(std::size_t feld, int index, bool an);
    void dateiWaehlen();
    QString auftragNehmen(const uebungsauftrag::Leseergebnis& gelesen, const QString& dateiname);
    void zaehlen();

    ui::Plattform& m_plattform;
    std::vector<katalog::Zeile> m_datei;  // the tasks of the file, while it is chosen
    QString m_dateititel;
    bool m_regelLaeuft = false;
    int m_gezaehlt = 0;
};

} // namespace rk::blitz
