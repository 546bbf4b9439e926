// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_dialoge.h"

#include "ui/qt_drucker.h"
#include "ui/qt_speicherdialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace rk::ui {

QString qtSpeichernDialog(QWidget* besitzer, const QString& titel, const QString& filter, const QString& vorschlag,
                          const QString& ordner)
{
    Speicherdialog dialog(besitzer, titel, filter);
    // An empty folder or name leaves the dialog's own choice of folder and name unchanged.
    if (!ordner.isEmpty())
        dialog.setDirectory(ordner);
    if (!vorschlag.isEmpty())
        dialog.selectFile(vorschlag);
    // Any result but Accepted, such as closing the window, counts as cancelled and gives an empty
    // path.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.gewaehlterPfad();
}

void qtMeldung(QWidget* besitzer, const QString& text, const QString& titel)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, besitzer);
    // A message may quote a name, a file name or a line of a file.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Antwort qtFrage(QWidget* besitzer, const QString& text, const QString& titel, Antwort vorgabe)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Yes | QMessageBox::No, besitzer);
    // Plain text here too, so a quoted name or line is shown as written, not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(vorgabe == Antwort::Ja ? QMessageBox::Yes : QMessageBox::No);
    // Any result but Yes, including closing the box, counts as Nein.
    return box.exec() == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

QString QtDialoge::ordnerWaehlen(QWidget* besitzer, const QString& titel, const QString& anfang)
{
    QFileDialog dialog(besitzer, titel, anfang);
    // Directory mode with ShowDirsOnly lists folders only; Qt's own dialog is used rather than the
    // system's.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // An accepted dialog without a selection also gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Of the selected entries only the first is returned.
    return dialog.selectedFiles().constFirst();
}

QString QtDialoge::speichernUnter(QWidget* besitzer, const QString& titel, const QString& filter,
                                  const QString& vorschlag, const QString& ordner)
{
    return qtSpeichernDialog(besitzer, titel, filter, vorschlag, ordner);
}

std::unique_ptr<Druckauftrag> QtDialoge::drucken(QWidget* besitzer)
{
    // Printing from here lets a PDF file be chosen as the printer.
    return qtDruckerDialog(besitzer, Druckziel::AuchPdf);
}

void QtDialoge::meldung(QWidget* besitzer, const QString& text, const QString& titel)
{
    qtMeldung(besitzer, text, titel);
}

Antwort QtDialoge::frage(QWidget* besitzer, const QString& text, const QString& titel)
{
    // Nein is the default here, so Enter alone answers no.
    return qtFrage(besitzer, text, titel, Antwort::Nein);
}

} // namespace rk::ui
