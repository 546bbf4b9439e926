// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_speicherdialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace rk::ui {

Speicherdialog::Speicherdialog(QWidget* besitzer, const QString& titel, const QString& filter)
    : QFileDialog(besitzer, titel, QString(), filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::HideNameFilterDetails, true);
    // Before an existing file is replaced the dialog asks; no extension is
    // ever added to the name.
    setOption(QFileDialog::DontConfirmOverwrite, false);
}

QString Speicherdialog::gewaehlterPfad() const
{
    if (!m_pfadMitAnfuehrungszeichen.isEmpty())
        return m_pfadMitAnfuehrungszeichen;
    const QStringList dateien = selectedFiles();
    return dateien.isEmpty() ? QString() : dateien.constFirst();
}

void Speicherdialog::accept()
{
    const auto* feld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString eingabe = feld ? feld->text() : QString();
    m_pfadMitAnfuehrungszeichen.clear();
    if (!eingabe.contains(QLatin1Char('"'))) {
        // Qt's own question before a file is replaced would show the name
        // as markup where it looks like it; the dialog asks its own.
        const QStringList dateien = selectedFiles();
        if (!dateien.isEmpty()) {
            const QFileInfo info(dateien.constFirst());
            if (info.exists() && !info.isDir() && !ersetzenBestaetigt(info))
                return;
        }
        setOption(QFileDialog::DontConfirmOverwrite, true);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
        return;
    }
    // One name, exactly as typed, in the folder shown (or where it points).
    const QFileInfo info(QFileInfo(eingabe).isAbsolute() ? eingabe : directory().absoluteFilePath(eingabe));
    if (info.isDir()) {
        setDirectory(info.absoluteFilePath());
        return;
    }
    if (info.exists() && !ersetzenBestaetigt(info))
        return;
    m_pfadMitAnfuehrungszeichen = info.absoluteFilePath();
    QDialog::accept();
}

bool Speicherdialog::ersetzenBestaetigt(const QFileInfo& datei)
{
    // The program's own words (Qt's German ones), so that the question is
    // in every language of the program, also where Qt has no catalogue.
    //: Asked in the save dialog before a file is replaced; %1 is the file's name.
    QMessageBox frage(QMessageBox::Warning, windowTitle(),
                      QCoreApplication::translate("rk::Speicherdialog",
                                                  "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?")
                          .arg(datei.fileName()),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setTextFormat(Qt::PlainText); // the name as typed
    frage.setDefaultButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
}

} // namespace rk::ui
