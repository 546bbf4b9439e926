// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/protokollformat.h"
#include "shell/bildschirm.h"

#include <QList>

class QPlainTextEdit;
class QPushButton;

namespace rk {

// The result protocol of a practice: shown on screen, saved as a text file,
// printed; the way back to a new practice or out of the program.
class FrmAuswertung : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmAuswertung;
    explicit FrmAuswertung(Programm& programm);

    // Builds the protocol of the practice that just ended.
    void laden() override;

    // The protocol exactly as saved and printed (lines end with CR LF).
    const QString& protokoll() const { return m_protokoll; }
    // Whether a print is running (events are processed while it runs).
    bool druckLaeuft() const { return m_druckLaeuft; }

    QPlainTextEdit* txtProtokoll;
    QPushButton* cmdDrucken;
    QPushButton* cmdSpeichern;
    QPushButton* cmdAuswahl;
    QPushButton* cmdEnde;
    QPushButton* cmdSchwierigeUeben;   // the difficult tasks of this practice once more

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void texteSetzen() override;

private:
    static QString titelSpeichern();
    void cmdDrucken_Click();
    void cmdSpeichern_Click();
    void cmdAuswahl_Click();
    void cmdEnde_Click();
    void cmdSchwierigeUeben_Click();

    QString m_protokoll;
    QList<protokollformat::Aufgabenzeile> m_zeilen; // the answered tasks of the practice
    bool m_schwierige = false;                       // some task of the practice was wrong or slow
    bool m_gesichert = false;                        // saved or printed
    bool m_druckLaeuft = false;
};

} // namespace rk
