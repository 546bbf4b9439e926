// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs of the program (offscreen), driven as a user drives
// them. The save dialog takes the name exactly as typed, its filter reads
// "*.txt (Text)", and a whole program run that saves a protocol leaves
// nothing in the user's home but the protocol. The printer dialog offers no
// choice of pages, also not in its options panel.

#include "evaluation/frm_auswertung.h"
#include "shell/anwendung.h"
#include "app/bildschirmfabrik.h"
#include "shell/programm.h"
#include "ui/modalfenster.h"
#include "ui/qt_plattform.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace rk;
using test::sobaldOffen;

namespace {

const QString kTitel = QStringLiteral("Protokoll speichern");
const QString kFilter = QStringLiteral("*.txt (Text) (*.txt)");

QLineEdit* namensfeld(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// In the folder `ordner`, types `name` into the dialog and presses Enter.
// A dialog that does not take the name stays open.
void nameEingeben(QFileDialog& dialog, const QString& ordner, const QString& name)
{
    dialog.setDirectory(ordner);
    QLineEdit* feld = namensfeld(dialog);
    QVERIFY(feld);
    feld->setFocus();
    feld->clear();
    QTest::keyClicks(feld, name);
    QCOMPARE(feld->text(), name);
    QTest::keyClick(feld, Qt::Key_Return);
}

// Answers the next message box with the button `knopf`; its text in `text`.
void antwortenMit(QMessageBox::StandardButton knopf, QString* text = nullptr)
{
    sobaldOffen<QMessageBox>([knopf, text](QMessageBox& box) {
        if (text)
            *text = box.text();
        box.button(knopf)->click();
    });
}

// Every file and folder below `ordner`, hidden ones included, relative.
QStringList allesUnter(const QString& ordner)
{
    QStringList namen;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << QDir(ordner).relativeFilePath(it.next());
    namen.sort();
    return namen;
}

// The child: the program with its real platform shows a protocol, saves it
// as "Anna.txt" in the working folder through the save dialog, and ends by
// "Beenden" and "Ja".
int programmlauf(int argc, char** argv)
{
    Anwendung anwendung(argc, argv);
    ui::QtPlattform plattform;
    Programm programm(plattform);
    app::bildschirmeAnmelden(programm.bildschirme);
    Programmzustand& z = programm.zustand;
    z.Schuelername = QStringLiteral("Anna");
    z.Klasse = QStringLiteral("3a");
    z.Aufgabennummer = 1;
    z.Aufgabenanzahl = 1;
    z.Protokoll(1) = QStringLiteral("7 + 5 = 12 (4s)");
    programm.bildschirme.zeigen(BildschirmId::frmAuswertung);
    auto& frm = programm.bildschirme.hole<FrmAuswertung>();
    QTimer::singleShot(0, &frm, [&frm] {
        sobaldOffen<QFileDialog>([](QFileDialog& dialog) {
            QLineEdit* feld = namensfeld(dialog);
            feld->setFocus();
            QTest::keyClicks(feld, QStringLiteral("Anna.txt"));
            QTest::keyClick(feld, Qt::Key_Return);
            if (dialog.isVisible())
                dialog.reject();
        });
        frm.cmdSpeichern->click();
        antwortenMit(QMessageBox::Yes);
        frm.cmdEnde->click();
    });
    return anwendung.exec();
}

} // namespace

class TstDialoge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The name exactly as typed: double quotes are part of it, not a list
    // of several names.
    void nameWieGetippt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Anführungszeichen in der Mitte") << "Anna \"3a\".txt";
        QTest::newRow("ganz in Anführungszeichen") << "\"Anna.txt\"";
        QTest::newRow("wie zwei Namen") << "\"a\" \"b\"";
        QTest::newRow("ein Anführungszeichen") << "Anna \"3a.txt";
        QTest::newRow("ohne Anführungszeichen") << "Anna 3a.txt";
        QTest::newRow("ohne Endung") << "protokoll_anna";
    }
    void nameWieGetippt()
    {
        QFETCH(QString, name);
        QTemporaryDir ordner;
        ui::QtPlattform plattform;
        sobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
            nameEingeben(dialog, ordner.path(), name);
            if (dialog.isVisible()) // the name was not taken
                dialog.reject();
        });
        const QString pfad = plattform.speichernDialog(nullptr, kTitel, kFilter);
        QCOMPARE(pfad, ordner.filePath(name));
    }

    // A name with quotes that exists already: the dialog asks before it is
    // replaced, in German; "Nein" keeps the dialog open.
    void vorhandenerNameMitAnfuehrungszeichen()
    {
        QTemporaryDir ordner;
        const QString name = QStringLiteral("Anna \"3a\".txt");
        QFile datei(ordner.filePath(name));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        ui::QtPlattform plattform;
        QString frage;
        int fragen = 0;
        sobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
            antwortenMit(QMessageBox::No, &frage);
            nameEingeben(dialog, ordner.path(), name);
            ++fragen;
            QVERIFY(dialog.isVisible());
            antwortenMit(QMessageBox::Yes);
            QTest::keyClick(namensfeld(dialog), Qt::Key_Return);
            ++fragen;
            if (dialog.isVisible())
                dialog.reject();
        });
        QCOMPARE(plattform.speichernDialog(nullptr, kTitel, kFilter), ordner.filePath(name));
        QCOMPARE(fragen, 2);
        QVERIFY2(frage.contains(QStringLiteral("existiert bereits")), qPrintable(frage));
        QVERIFY2(frage.contains(name), qPrintable(frage));
    }

    // The next save dialog of the run opens in the folder of the last
    // protocol saved, also where the name was typed with its folder.
    void imOrdnerDesLetztenSpeicherns()
    {
        QTemporaryDir ordner;
        const QString unterordner = ordner.filePath(QStringLiteral("3a"));
        QVERIFY(QDir().mkpath(unterordner));
        ui::QtPlattform plattform;
        sobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
            dialog.setDirectory(ordner.path());
            namensfeld(dialog)->setText(QStringLiteral("3a/Anna.txt"));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        QCOMPARE(plattform.speichernDialog(nullptr, kTitel, kFilter), QDir(unterordner).filePath(QStringLiteral("Anna.txt")));
        QString geoeffnet;
        sobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
            geoeffnet = dialog.directory().absolutePath();
            dialog.reject();
        });
        QCOMPARE(plattform.speichernDialog(nullptr, kTitel, kFilter), QString());
        QCOMPARE(geoeffnet, QDir(unterordner).absolutePath());
    }

    // The title, and the one filter shown as it is described.
    void titelUndFilter()
    {
        ui::QtPlattform plattform;
        QString titel;
        QStringList filter;
        sobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
            titel = dialog.windowTitle();
            auto* auswahl = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; auswahl && i < auswahl->count(); ++i)
                filter << auswahl->itemText(i);
            dialog.reject();
        });
        QCOMPARE(plattform.speichernDialog(nullptr, kTitel, kFilter), QString());
        QCOMPARE(titel, kTitel);
        QCOMPARE(filter, QStringList{QStringLiteral("*.txt (Text)")});
    }

    // A whole program run that saves a protocol through the dialog writes
    // the protocol into the home folder and nothing else, and leaves no
    // folder of its own behind.
    void nurDasProtokollImHeimordner()
    {
        QTemporaryDir heim;
        QTemporaryDir temp;
        QTemporaryDir laufzeit;
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.path());
        umgebung.insert(QStringLiteral("TMPDIR"), temp.path());
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kind.setProcessEnvironment(umgebung);
        kind.setWorkingDirectory(heim.path());
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--programmlauf")});
        QVERIFY(kind.waitForFinished(120000));
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);

        QCOMPARE(allesUnter(heim.path()), QStringList{QStringLiteral("Anna.txt")});
        QFile protokoll(QDir(heim.path()).filePath(QStringLiteral("Anna.txt")));
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        const QByteArray inhalt = protokoll.readAll();
        QVERIFY2(inhalt.startsWith("Anna, 3a - ") && inhalt.endsWith("Fehlerzahl: 0\r\n"), inhalt.constData());
        QCOMPARE(allesUnter(temp.path()), QStringList());
    }

    // No page range, no current page, no selection, no odd or even pages,
    // no printing to a file: neither at first nor with the options panel
    // open.
    void druckerdialogOhneSeitenwahl()
    {
        ui::QtPlattform plattform;
        QStringList sichtbar;
        bool optionenGeoeffnet = false;
        const auto seitenwahl = [&sichtbar](QPrintDialog& dialog) {
            for (const char* name : {"gbPrintRange", "printAll", "printRange", "from", "to", "pagesRadioButton",
                                     "pagesLineEdit", "printCurrentPage", "printSelection", "pageSetLabel",
                                     "pageSetCombo", "lOutput", "filename", "fileBrowser"}) {
                for (auto* w : dialog.findChildren<QWidget*>(QString::fromLatin1(name)))
                    if (w->isVisibleTo(&dialog))
                        sichtbar << QString::fromLatin1(name);
            }
            // The copies are the only number to set.
            for (auto* zahl : dialog.findChildren<QSpinBox*>())
                if (zahl->isVisibleTo(&dialog) && zahl->objectName() != QLatin1String("copies"))
                    sichtbar << zahl->objectName();
        };
        sobaldOffen<QPrintDialog>([&](QPrintDialog& dialog) {
            seitenwahl(dialog);
            for (auto* knopf : dialog.findChildren<QPushButton*>()) {
                if (knopf->text().contains(QLatin1String(">>"))) {
                    knopf->click();
                    optionenGeoeffnet = true;
                }
            }
            seitenwahl(dialog);
            dialog.reject();
        });
        QVERIFY(!plattform.druckerDialog(nullptr));
        QVERIFY(optionenGeoeffnet);
        QCOMPARE(sichtbar, QStringList());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--programmlauf") == 0)
        return programmlauf(argc, argv);
    // The program's own application object: the dialogs opened here keep
    // their settings where the program keeps them.
    Anwendung anwendung(argc, argv);
    TstDialoge test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialoge.moc"
