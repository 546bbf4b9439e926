// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the protocol: the bytes of the file, its name, replacing, and what
// the user sees when the file cannot be written.

#include "evaluation/frm_auswertung.h"
#include "evaluation/protokolldatei.h"
#include "shell/anwendung.h"
#include "uebungsende.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <optional>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rk;
using test::klick;

namespace {

// The same text is expected in two places: as the text of the recorded save dialog and as the
// title of any failure message.
const QString kTitel = QStringLiteral("Protokoll speichern");

// A file that cannot be opened yields a marker instead of an empty array, so a missing file makes
// a byte comparison fail visibly rather than match an expected empty content.
QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return "(nicht lesbar)";
    return datei.readAll();
}

// WriteOnly creates or truncates the file, and the size check makes sure every byte of the fixture
// reached it.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// Hidden and system entries are listed too, and only "." and ".." are left out, so a stray
// temporary or backup file left by a save appears in the before/after comparisons.
QStringList eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// While it lives, no file of the process can grow beyond `bytes`: a write
// past it fails as on a full disk.
class Dateigroessenlimit {
public:
    // SIGXFSZ is ignored before the limit is lowered; otherwise a write past the limit would end
    // the whole test process instead of failing with an error the save code can report. Only the
    // soft limit changes, and the old values are kept for the destructor.
    explicit Dateigroessenlimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // Restores in reverse order: the file size limit first, then the signal handler, so the signal
    // is never handled by default while the lower limit still holds.
    ~Dateigroessenlimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_alt);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_alt{};
    void (*m_signal)(int) = nullptr;
};

// Speichern, with the file size limited to 40 bytes if `begrenzt`.
void speichernKlicken(FrmAuswertung& frm, bool begrenzt)
{
    // The optional lets the limit exist only during the click, when `begrenzt` is set. Its
    // destructor runs before the function returns, so the test's own later reads and writes are
    // unaffected. With 40 bytes, any write that takes the file past 40 bytes fails.
    std::optional<Dateigroessenlimit> limit;
    if (begrenzt)
        limit.emplace(40);
    klick(frm.cmdSpeichern);
}

// The superuser may write everywhere. While this lives, a test run by the
// superuser acts as the user "nobody", so that permissions count.
class OhneSonderrechte {
public:
    // Does nothing unless the effective user is root. The group is changed before the user because
    // once the effective user is "nobody", it may no longer change its group. The switch counts
    // only if the lookup and both calls succeed.
    OhneSonderrechte()
    {
        if (::geteuid() != 0)
            return;
        const passwd* niemand = ::getpwnam("nobody");
        m_gewechselt = niemand && ::setegid(niemand->pw_gid) == 0 && ::seteuid(niemand->pw_uid) == 0;
    }
    // The user goes back to root first, because only root may then set the group back.
    ~OhneSonderrechte()
    {
        if (m_gewechselt && ::seteuid(0) == 0)
            (void)::setegid(0);
    }
    OhneSonderrechte(const OhneSonderrechte&) = delete;
    OhneSonderrechte& operator=(const OhneSonderrechte&) = delete;
    // Checks the current effective user, so it is true both for a run without root and after a
    // successful switch, and false only when root could not switch.
    bool wirksam() const { return ::geteuid() != 0; }

private:
    bool m_gewechselt = false;
};

} // namespace

// Qt Test runs these private slots in the order they are declared. Each test builds its own
// environment and temporary folder.
class TstSpeichern : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Windows-1252 as ever; a name with a letter beyond it (Turkish, Polish,
    // Czech names) makes the file UTF-8 with a byte-order mark, the name kept.
    void dateiInhalt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Jörg") << "Jörg"
                              << QByteArray("J\xF6rg, 3 a - 12.12.26\r\n\r\nAufgabenanzahl: 12\r\n"
                                            "\xDC" "bungszeit: 8 Minuten\r\n\r\n7 \xB7 8 = 56 (3s)\r\n\r\n"
                                            "Fehlerzahl: 0\r\n");
        // In the UTF-8 row it is not just the name that changes encoding: the umlaut of the
        // heading and the middle dot of the task are written in UTF-8 as well, behind the
        // byte-order mark.
        QTest::newRow("Emir Yılmaz") << "Emir Yılmaz"
                                     << QByteArray("\xEF\xBB\xBF" "Emir Y\xC4\xB1lmaz, 3 a - 12.12.26\r\n\r\n"
                                                   "Aufgabenanzahl: 12\r\n\xC3\x9C" "bungszeit: 8 Minuten\r\n\r\n"
                                                   "7 \xC2\xB7 8 = 56 (3s)\r\n\r\nFehlerzahl: 0\r\n");
    }
    void dateiInhalt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir ordner;
        test::Umgebung u;
        test::Uebung uebung;
        uebung.name = name;
        // The second line has no time, and it appears in neither row's expected bytes. Only the
        // answered line is written to the file.
        uebung.zeilen = QStringList{QStringLiteral("7 · 8 = 56 (3s)"), QStringLiteral("8 · 8 = 64")};
        auto& frm = test::protokollZeigen(u, uebung);
        const QString pfad = ordner.filePath(QStringLiteral("protokoll.txt"));
        // The queued path is the answer the test platform gives to the save dialog, so no real
        // dialog is shown.
        u.plattform.speicherpfade.push_back(pfad);
        klick(frm.cmdSpeichern);
        QCOMPARE(lesen(pfad), bytes);
        const auto dialoge = u.plattform.aufrufeDerArt(QStringLiteral("speichern"));
        QCOMPARE(dialoge.size(), 1);
        QCOMPARE(dialoge.first().text, kTitel);
        // The dialog record carries the title in its text field and the file filter in its titel
        // field.
        QCOMPARE(dialoge.first().titel, QStringLiteral("*.txt (Text) (*.txt)"));
        QVERIFY(u.plattform.meldungen().isEmpty());
    }

    // The name exactly as chosen; saving again replaces the file completely.
    void nameUndErsetzen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("vorhanden"); // content of a file already there
        QTest::newRow("ohne Endung") << "protokoll_anna" << QByteArray();
        QTest::newRow("andere Endung") << "anna.prot" << QByteArray();
        QTest::newRow("längere Datei ersetzt") << "anna.txt" << QByteArray(5000, 'x');
    }
    void nameUndErsetzen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, vorhanden);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(name);
        if (!vorhanden.isEmpty())
            schreiben(pfad, vorhanden);
        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        // The file is the protocol exactly as shown, in single-byte encoding, followed by one
        // final CRLF.
        const QByteArray erwartet = frm.protokoll().toLatin1() + "\r\n";
        // The second pass saves onto the file the first pass made. After each pass the folder must
        // hold only that one name, so no temporary or backup file may remain. The 5000-byte row
        // also shows that no tail of the longer old file survives.
        for (int mal = 0; mal < 2; ++mal) {
            u.plattform.speicherpfade.push_back(pfad);
            klick(frm.cmdSpeichern);
            QCOMPARE(eintraege(ordner.path()), QStringList{name});
            QCOMPARE(lesen(pfad), erwartet);
        }
        QVERIFY(u.plattform.meldungen().isEmpty());
    }

    void abbrechenSpeichertNichts()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        u.plattform.speicherpfade.push_back(QString());
        // An empty path is queued for the dialog. The test expects one dialog, no message and an
        // empty folder.
        klick(frm.cmdSpeichern);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("speichern")).size(), 1);
        QVERIFY(u.plattform.meldungen().isEmpty());
        QVERIFY(eintraege(ordner.path()).isEmpty());
    }

    // A file that cannot be written: a message that says so and why; an
    // existing file stays as it was; nothing else changes.
    void fehlschlag_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("Ordner fehlt") << "Ordner fehlt";
        QTest::newRow("Name eines Ordners") << "Ordner";
        QTest::newRow("Name einer Pipe") << "Pipe";
        QTest::newRow("Gerät /dev/full") << "Geraet";
        QTest::newRow("Datenträger voll") << "voll";
        QTest::newRow("Ordner schreibgeschützt") << "schreibgeschützt";
    }
    // Each case builds its obstacle before the program starts, and the folder listing is taken
    // afterwards as the baseline. The FIFO and /dev/full cases also check that the special file is
    // still of its kind afterwards, so the save neither replaced nor removed it.
    void fehlschlag()
    {
        QFETCH(QString, fall);
        QTemporaryDir ordner;
        QString pfad = ordner.filePath(QStringLiteral("anna.txt"));
        const QByteArray alt("altes Protokoll\r\n");
        if (fall == QLatin1String("Ordner fehlt")) {
            pfad = ordner.filePath(QStringLiteral("gibt es nicht/anna.txt"));
        } else if (fall == QLatin1String("Ordner")) {
            QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("anna.txt")));
        } else if (fall == QLatin1String("Pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        } else if (fall == QLatin1String("Geraet")) {
            if (!QFileInfo::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full here");
            pfad = QStringLiteral("/dev/full");
        } else if (fall == QLatin1String("voll")) {
            schreiben(pfad, alt);
        } else {
            // Mode bits do not stop root, so this case could not fail when run as root.
            if (::geteuid() == 0)
                QSKIP("the superuser writes into a write-protected folder");
            schreiben(pfad, alt);
            QVERIFY(QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const QStringList vorher = eintraege(ordner.path());

        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        const QString text = frm.txtProtokoll->toPlainText();
        u.plattform.speicherpfade.push_back(pfad);
        // Only the "voll" case saves under the 40-byte limit, so the write over the existing file
        // fails partway as on a full disk.
        speichernKlicken(frm, fall == QLatin1String("voll"));
        // Write permission is given back before the checks so that the temporary folder can be
        // removed at the end. This does no harm in the cases that never took it away.
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const auto meldungen = u.plattform.aufrufeDerArt(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen.first().titel, kTitel);
        const QString meldung = meldungen.first().text;
        QVERIFY2(meldung.startsWith(QStringLiteral("Das Protokoll konnte nicht gespeichert werden.")), qPrintable(meldung));
        QVERIFY2(meldung.contains(QDir::toNativeSeparators(pfad)), qPrintable(meldung));
        // Takes everything after "Grund: ". Requiring more than five characters checks that a real
        // reason follows, not an empty or stray one.
        const QString grund = meldung.section(QStringLiteral("Grund: "), 1);
        QVERIFY2(grund.size() > 5, qPrintable(meldung));

        // An unchanged listing means a failed save leaves no partial or temporary file behind.
        QCOMPARE(eintraege(ordner.path()), vorher);
        if (fall == QLatin1String("voll") || fall == QStringLiteral("schreibgeschützt"))
            QCOMPARE(lesen(pfad), alt);
        if (fall == QLatin1String("Pipe")) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        }
        if (fall == QLatin1String("Geraet")) {
            // The device is still the device: saving never replaces it.
            struct stat info {};
            QCOMPARE(::stat("/dev/full", &info), 0);
            QVERIFY(S_ISCHR(info.st_mode));
        }
        QCOMPARE(frm.txtProtokoll->toPlainText(), text);
        QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
        QVERIFY(!u.programm.beendet());
    }

    // The reason in German words that say what happened, never the
    // system's own (English) text where the error is known.
    void grundAufDeutsch_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("grund");
        const QString ordnerRecht = QStringLiteral("Es fehlt die Berechtigung, in diesem Ordner zu schreiben.");
        QTest::newRow("vorhandene Datei, Ordner schreibgeschützt") << "Ordner geschuetzt, Datei da" << ordnerRecht;
        QTest::newRow("neue Datei, Ordner schreibgeschützt") << "Ordner geschuetzt" << ordnerRecht;
        QTest::newRow("Datei schreibgeschützt") << "Datei geschuetzt"
                                                << "Die vorhandene Datei ist schreibgeschützt.";
        QTest::newRow("Ordner fehlt") << "Ordner fehlt" << "Den Ordner gibt es nicht.";
        QTest::newRow("Pfad durch eine Datei") << "durch Datei" << "Ein Teil des Pfads ist kein Ordner.";
        QTest::newRow("Name zu lang") << "lang" << "Der Dateiname ist zu lang.";
        QTest::newRow("Datei zu groß") << "gross" << "Die Datei wird zu groß für diesen Datenträger.";
    }
    void grundAufDeutsch()
    {
        QFETCH(QString, fall);
        QFETCH(QString, grund);
        // The switch to "nobody" comes before the temporary folder is created, so the folder
        // belongs to that user, who can then change its permissions. Because the folder is
        // destroyed first, its removal also runs as that user.
        OhneSonderrechte rechte;
        // Only the permission rows need the switch. The others fail for reasons that hold for root
        // too.
        if (fall.contains(QLatin1String("geschuetzt")) && !rechte.wirksam())
            QSKIP("the superuser writes into anything");
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QString pfad = ordner.filePath(QStringLiteral("anna.txt"));
        const QByteArray alt("altes Protokoll\r\n");
        if (fall == QLatin1String("Ordner geschuetzt, Datei da") || fall == QLatin1String("Datei geschuetzt"))
            schreiben(pfad, alt);
        if (fall.startsWith(QLatin1String("Ordner geschuetzt")))
            QVERIFY(QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner));
        else if (fall == QLatin1String("Datei geschuetzt"))
            QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner));
        else if (fall == QLatin1String("Ordner fehlt"))
            pfad = ordner.filePath(QStringLiteral("gibt es nicht/anna.txt"));
        else if (fall == QLatin1String("durch Datei"))
            schreiben(pfad, alt), pfad += QStringLiteral("/anna.txt");
        else if (fall == QLatin1String("lang"))
            pfad = ordner.filePath(QStringLiteral("a").repeated(300) + QStringLiteral(".txt"));
        const QStringList vorher = eintraege(ordner.path());

        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        u.plattform.speicherpfade.push_back(pfad);
        // "gross" saves under the 40-byte size limit, so the write fails because the file may not
        // grow, not because of a permission.
        speichernKlicken(frm, fall == QLatin1String("gross"));
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Exactly one message is expected, in this exact layout: a blank line, then the native
        // path and the German reason.
        QCOMPARE(u.plattform.meldungen(),
                 QStringList{QStringLiteral("Das Protokoll konnte nicht gespeichert werden.\n\nDatei: %1\nGrund: %2")
                                 .arg(QDir::toNativeSeparators(pfad), grund)});
        QCOMPARE(eintraege(ordner.path()), vorher);
        // Where anna.txt existed before (as the protected file or as the file the path runs
        // through), it must keep its old bytes.
        if (vorher.contains(QStringLiteral("anna.txt")))
            QCOMPARE(lesen(ordner.filePath(QStringLiteral("anna.txt"))), alt);
    }

    // Saving that keeps what is there: a free name is written, anything
    // of that name (a file, a link, even one that leads nowhere, a folder)
    // stays as it was and the reason says so.
    void behalten_data()
    {
        QTest::addColumn<QString>("da");
        QTest::addColumn<QString>("grund");
        QTest::newRow("frei") << "" << "";
        QTest::newRow("Datei") << "Datei" << "Die Datei gibt es schon.";
        QTest::newRow("Verknüpfung") << "Verknuepfung" << "Die Datei gibt es schon.";
        QTest::newRow("Verknüpfung ins Leere") << "ins Leere" << "Die Datei gibt es schon.";
        QTest::newRow("Ordner") << "Ordner" << "Unter diesem Namen gibt es bereits einen Ordner.";
    }
    void behalten()
    {
        QFETCH(QString, da);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("anna.rechenkerne"));
        const QString anderes = ordner.filePath(QStringLiteral("andere.txt"));
        const QByteArray alt("alt\r\n");
        schreiben(anderes, alt);
        if (da == QLatin1String("Datei"))
            schreiben(pfad, alt);
        else if (da == QLatin1String("Verknuepfung"))
            QVERIFY(QFile::link(anderes, pfad));
        else if (da == QLatin1String("ins Leere"))
            QVERIFY(QFile::link(ordner.filePath(QStringLiteral("fehlt")), pfad));
        else if (da == QLatin1String("Ordner"))
            QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("anna.rechenkerne")));
        const QStringList vorher = eintraege(ordner.path());

        // Calls the save function directly. It returns the reason text, which is empty on success,
        // as the "frei" row expects together with the new content.
        QCOMPARE(dateiSpeichern(pfad, "neu\r\n", Vorhandenes::Behalten), grund);
        if (da.isEmpty()) {
            QCOMPARE(lesen(pfad), QByteArray("neu\r\n"));
            return;
        }
        QCOMPARE(eintraege(ordner.path()), vorher);
        // The link target must keep its bytes, so the save did not write through the link.
        QCOMPARE(lesen(anderes), alt);
        if (da == QLatin1String("Datei"))
            QCOMPARE(lesen(pfad), alt);
        // Both link rows, including the one whose target is missing, must still be links
        // afterwards. The dangling link counts as an existing file even though there is nothing at
        // its end.
        if (da.contains(QLatin1String("Verknuepfung")) || da == QLatin1String("ins Leere"))
            QVERIFY(QFileInfo(pfad).isSymLink());
    }

    // Errors no test can cause here: a reason for each, and the system's
    // words only behind the step for an error without one.
    void grundZurFehlernummer_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("fehlernummer");
        QTest::addColumn<QString>("grund");
        // The steps are carried as plain int in the data table, and the test converts them back
        // with Speicherschritt(schritt).
        const int anlegen = int(Speicherschritt::Anlegen);
        const int schreiben = int(Speicherschritt::Schreiben);
        const int ablegen = int(Speicherschritt::Ablegen);
        QTest::newRow("Datenträger schreibgeschützt") << anlegen << EROFS << "Der Datenträger ist schreibgeschützt.";
        QTest::newRow("Datenträger voll") << schreiben << ENOSPC << "Auf dem Datenträger ist nicht genug Platz.";
        QTest::newRow("Kontingent erschöpft") << schreiben << EDQUOT
                                              << "Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.";
        QTest::newRow("Lesefehler") << schreiben << EIO << "Beim Zugriff auf den Datenträger ist ein Fehler aufgetreten.";
        QTest::newRow("Zeichen verboten") << anlegen << EINVAL
                                          << "Der Name enthält Zeichen, die auf diesem Datenträger nicht erlaubt sind.";
        QTest::newRow("fremde Datei im geteilten Ordner") << ablegen << EPERM
                                                          << "Die vorhandene Datei darf nicht ersetzt werden.";
        QTest::newRow("unbekannt beim Anlegen") << anlegen << ENOTCONN << "Die Datei konnte nicht angelegt werden.";
        QTest::newRow("unbekannt beim Schreiben") << schreiben << ENOTCONN
                                                  << "Die Datei konnte nicht vollständig geschrieben werden.";
        QTest::newRow("unbekannt beim Ablegen") << ablegen << ENOTCONN
                                                << "Die Datei konnte nicht unter ihrem Namen abgelegt werden.";
    }
    void grundZurFehlernummer()
    {
        QFETCH(int, schritt);
        QFETCH(int, fehlernummer);
        QFETCH(QString, grund);
        // Each row stands for an error the tests cannot produce on this system, so the mapping is
        // checked on its own.
        const QString ist = speicherfehlerGrund(Speicherschritt(schritt), fehlernummer);
        // ENOTCONN has no German text of its own. The step's general sentence is followed by the
        // system's message in parentheses, e.g. "Die Datei konnte nicht angelegt werden. (" +
        // qt_error_string(ENOTCONN) + ")".
        if (fehlernummer == ENOTCONN)
            QCOMPARE(ist, grund + QStringLiteral(" (%1)").arg(qt_error_string(ENOTCONN)));
        else
            QCOMPARE(ist, grund);
    }

    // The save dialog asks before it replaces a file: in German once the
    // program's translations are loaded.
    void ersetzenFrageAufDeutsch()
    {
        // The translations are installed on the running application and stay for the rest of the
        // run. Since slots run in declaration order, this is the last test affected.
        deutschEinrichten(*QCoreApplication::instance());
        // Looks up Qt's own overwrite question in the QFileDialog context and the Yes/No button
        // texts in the QPlatformTheme context, the texts the save dialog uses.
        const QString frage =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        QVERIFY2(frage.contains(QStringLiteral("existiert bereits")), qPrintable(frage));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
    }
};

// QTEST_MAIN creates the application object the screens need and runs every slot of the class.
QTEST_MAIN(TstSpeichern)
#include "tst_speichern.moc"
