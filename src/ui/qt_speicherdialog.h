// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

class QFileInfo;

namespace rk::ui {

// The save dialog of the program: Qt's own file dialog (the same on every
// desktop, German through the program's translations), which asks before it
// replaces a file, adds no extension, and shows each filter once as it is
// described ("*.txt (Text)", not with its pattern a second time).
//
// The name is taken exactly as typed. Qt's dialog reads double quotes as a
// list of several names ("a" "b") and would save `Anna "3a".txt` as "3a";
// here a name with quotes is one name, quotes included.
class Speicherdialog final : public QFileDialog {
    Q_OBJECT
public:
    Speicherdialog(QWidget* besitzer, const QString& titel, const QString& filter);

    // The chosen path after the dialog was accepted.
    QString gewaehlterPfad() const;

public Q_SLOTS:
    void accept() override;

private:
    // Asks before an existing file is replaced, the name shown as it stands.
    bool ersetzenBestaetigt(const QFileInfo& datei);

    QString m_pfadMitAnfuehrungszeichen;
};

} // namespace rk::ui
