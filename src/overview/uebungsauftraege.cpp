// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/uebungsauftraege.h"

#include "evaluation/protokolldatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

namespace rk::uebersicht {

namespace {

// Characters that Windows does not allow in a file name; auftragsdateiname turns each of them,
// like every control character, into "_".
const QString kVerboten = QStringLiteral("<>:\"/\\|?*");
// The stem of a file name is cut to this many bytes (UTF-8): with a number
// and the extension the name stays within the 255 bytes of Linux and the
// 255 characters of Windows.
constexpr qsizetype kHoechstensStammBytes = 200;

// Whether Windows keeps the name for a device.
bool geraetename(QStringView teil)
{
    // Compared without regard to case, so "con" and "Nul" count as device names as well.
    static const QStringList kNamen{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                    QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (kNamen.contains(teil, Qt::CaseInsensitive))
        return true;
    // COM0 … COM9, LPT0 … LPT9, and with the superscript digits ¹ ² ³.
    static const QString kZiffern = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
    // Exactly four characters: COM or LPT in any case plus one character of kZiffern. "com1" and
    // "LPT²" match; "COM10" has five characters and does not.
    return teil.size() == 4
           && (teil.first(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0
               || teil.first(3).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0)
           && kZiffern.contains(teil.at(3));
}

// The stem cut to kHoechstensStammBytes bytes, never within a character.
QString gekuerzt(const QString& stamm)
{
    // A stem within the limit comes back unchanged; the caller has already trimmed it.
    if (stamm.toUtf8().size() <= kHoechstensStammBytes)
        return stamm;
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < stamm.size()) {
        // A surrogate pair is measured and taken as one character, so a cut never splits it; a
        // high surrogate at the very end counts on its own.
        const qsizetype laenge = stamm.at(i).isHighSurrogate() && i + 1 < stamm.size() ? 2 : 1;
        const qsizetype zeichenBytes = stamm.sliced(i, laenge).toUtf8().size();
        // Stops before the first character that no longer fits: with 199 bytes used, an "ä" of 2
        // bytes ends the stem at 199 bytes.
        if (bytes + zeichenBytes > kHoechstensStammBytes)
            break;
        bytes += zeichenBytes;
        i += laenge;
    }
    // Trimmed so that a cut landing just after a blank leaves no blank at the end of the name.
    return stamm.first(i).trimmed();
}

// Whether the fact is one of the program's task sets, as the overview shows it.
std::optional<Rechenaufgabe> aufgabeDesProgramms(const Aufgabenstatistik& fakt)
{
    // The task is rebuilt from sign and operands, and the protocol's result text must equal the
    // computed result, so a fact with an altered result is dropped.
    const Rechenaufgabe aufgabe{fakt.zeichen, fakt.erste, fakt.zweite};
    if (!istAufgabeDesProgramms(aufgabe) || fakt.ergebnis != QString::number(aufgabe.ergebnis()))
        return std::nullopt;
    return aufgabe;
}

// The file name with " (n)" before the extension.
QString nummeriert(const QString& datei, int nummer)
{
    // Expects `datei` to end in kDateiendung, as every name from auftragsdateiname does; the
    // number goes between stem and extension.
    const QString stamm = datei.chopped(uebungsauftrag::kDateiendung.size());
    return stamm + QStringLiteral(" (%1)").arg(nummer) + uebungsauftrag::kDateiendung;
}

} // namespace

QString auftragstitel(const QDate& stand)
{
    const QString titel = QStringLiteral("Noch nicht sicher");
    if (!stand.isValid())
        return titel;
    return titel + QStringLiteral(" (Stand ") + stand.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')');
}

QString auftragsdateiname(const QString& name, const QString& klasse)
{
    QString stamm = name.trimmed();
    // The blank is put in only between name and class; with an empty name the class alone is the
    // stem.
    if (!klasse.trimmed().isEmpty())
        stamm += (stamm.isEmpty() ? QString() : QStringLiteral(" ")) + klasse.trimmed();
    // Replaced before cutting, so the byte limit measures the name as it will be written.
    for (QChar& zeichen : stamm)
        if (kVerboten.contains(zeichen) || zeichen.category() == QChar::Other_Control)
            zeichen = u'_';
    stamm = gekuerzt(stamm);
    // Empty only when both name and class were blank.
    if (stamm.isEmpty())
        stamm = QStringLiteral("Ohne Namen");
    // On Linux a name starting with a dot would be a hidden file.
    if (stamm.startsWith(u'.'))
        stamm[0] = u'_';
    // Windows reads the part before the first dot, without blanks at its end.
    const qsizetype punkt = stamm.indexOf(u'.');
    // The stem has no leading blanks here, so the length of the trimmed front part is where a
    // device name ends: "Nul .x" gives "Nul", and "_" goes in at 3, making "Nul_ .x".
    const QStringView vorn = QStringView(stamm).first(punkt < 0 ? stamm.size() : punkt);
    const QStringView ohneBlanks = vorn.trimmed();
    if (geraetename(ohneBlanks))
        stamm.insert(ohneBlanks.size(), u'_');
    return stamm + uebungsauftrag::kDateiendung;
}

QList<Schuelerauftrag> uebungsauftraege(const Klassenuebersicht& u)
{
    QList<Schuelerauftrag> auftraege;
    // Names are kept case folded, so "anna.rechenkerne" collides with "Anna.rechenkerne".
    QSet<QString> vergeben; // file names, case folded
    for (int s = 0; s < u.schueler.size(); ++s) {
        Schuelerauftrag a;
        a.schueler = s;
        // The last protocol in the pupil's list whose date is valid sets the stand.
        for (int p : u.schueler.at(s).protokolle)
            if (u.protokolle.at(p).datum.isValid())
                a.stand = u.protokolle.at(p).datum;
        // Facts that are not tasks of the program are skipped, and so is a task already taken;
        // collecting stops at kAuftragsaufgaben.
        for (int i : nochNichtSicher(u, s)) {
            const std::optional<Rechenaufgabe> aufgabe = aufgabeDesProgramms(u.aufgaben.at(i));
            if (!aufgabe || a.auftrag.aufgaben.contains(*aufgabe))
                continue;
            a.auftrag.aufgaben.append(*aufgabe);
            if (a.auftrag.aufgaben.size() == kAuftragsaufgaben)
                break;
        }
        // A pupil with nothing left gets no entry and claims no file name.
        if (a.auftrag.aufgaben.isEmpty())
            continue;
        const Schueler& schueler = u.schueler.at(s);
        a.auftrag.name = schueler.name;
        a.auftrag.klasse = schueler.klasse;
        a.auftrag.titel = auftragstitel(a.stand);
        a.datei = auftragsdateiname(schueler.name, schueler.klasse);
        // Each try is built from the bare name, so a second "Anna 3 a" becomes "(2)", a third
        // "(3)"; the first pupil keeps the plain name.
        for (int nummer = 2; vergeben.contains(a.datei.toCaseFolded()); ++nummer)
            a.datei = nummeriert(auftragsdateiname(schueler.name, schueler.klasse), nummer);
        // Records the chosen name so later pupils step around it.
        vergeben.insert(a.datei.toCaseFolded());
        auftraege.append(std::move(a));
    }
    return auftraege;
}

QString klassenauftragstitel(const QString& klassenauswahl)
{
    const QString wer = klassenauswahl.isEmpty() ? QStringLiteral("Alle Klassen")
                                                 : klassenauswahl.at(0).toUpper() + klassenauswahl.mid(1);
    return wer + QStringLiteral(" – noch nicht sicher");
}

uebungsauftrag::Auftrag klassenauftrag(const Klassenuebersicht& u, const QString& titel)
{
    QList<int> kandidaten;
    // A fact is a candidate when fewer pupils have it sicher than have met it, that is, it is open
    // for at least one pupil.
    for (int i = 0; i < u.aufgaben.size(); ++i)
        if (u.aufgaben.at(i).sicherBei < u.aufgaben.at(i).schuelerGetroffen && aufgabeDesProgramms(u.aufgaben.at(i)))
            kandidaten.append(i);
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [&u](int a, int b) {
        const Aufgabenstatistik& x = u.aufgaben.at(a);
        const Aufgabenstatistik& y = u.aufgaben.at(b);
        // The number of pupils who met the fact but do not have it sicher.
        const int offenX = x.schuelerGetroffen - x.sicherBei;
        const int offenY = y.schuelerGetroffen - y.sicherBei;
        if (offenX != offenY)
            return offenX > offenY;
        // The failure rates compared exactly: x.fehlversuche / x.antworten > y.fehlversuche / y.antworten.
        const qint64 quoteX = qint64(x.fehlversuche) * std::max(y.antworten, 1);
        const qint64 quoteY = qint64(y.fehlversuche) * std::max(x.antworten, 1);
        if (quoteX != quoteY)
            return quoteX > quoteY;
        // aufgabeVor decides the remaining ties, and stable_sort keeps index order for whatever it
        // leaves equal.
        return aufgabeVor(x, y);
    });
    uebungsauftrag::Auftrag auftrag;
    auftrag.titel = titel;
    // Every candidate passed aufgabeDesProgramms when it was chosen, so the optional is
    // dereferenced directly.
    for (qsizetype i = 0; i < kandidaten.size() && auftrag.aufgaben.size() < kAuftragsaufgaben; ++i)
        auftrag.aufgaben.append(*aufgabeDesProgramms(u.aufgaben.at(kandidaten.at(i))));
    return auftrag;
}

QStringList vorhandeneAuftraege(const QString& ordner, const QList<Schuelerauftrag>& auftraege)
{
    QStringList vorhanden;
    const QDir d(ordner);
    for (const Schuelerauftrag& a : auftraege) {
        const QFileInfo info(d.filePath(a.datei));
        // A link whose target is missing does not exist for QFileInfo, but it still takes the
        // name, so it is reported too.
        if (info.exists() || info.isSymLink())
            vorhanden << a.datei;
    }
    return vorhanden;
}

QString auftragsdateiSchreiben(const QString& pfad, const QByteArray& inhalt, bool ersetzen)
{
    Vorhandenes vorhandenes = ersetzen ? Vorhandenes::Ersetzen : Vorhandenes::Behalten;
    // A link is replaced by a file of its own: what it points to, perhaps
    // outside the folder, is never written.
    if (ersetzen && QFileInfo(pfad).isSymLink()) {
        // Only the link itself is removed. With the path now free, Behalten is passed, so the
        // write makes a new file there.
        if (!QFile::remove(pfad))
            return QStringLiteral("Die Verknüpfung lässt sich nicht ersetzen.");
        vorhandenes = Vorhandenes::Behalten;
    }
    return dateiSpeichern(pfad, inhalt, vorhandenes);
}

Schreibbericht auftraegeSchreiben(const QString& ordner, const QList<Schuelerauftrag>& auftraege, bool ersetzen)
{
    Schreibbericht bericht;
    const QDir d(ordner);
    for (const Schuelerauftrag& a : auftraege) {
        const QString pfad = d.filePath(a.datei);
        // Each file is written on its own; a failure goes into the report and the loop carries on
        // with the next.
        const QString grund = auftragsdateiSchreiben(pfad, uebungsauftrag::schreiben(a.auftrag), ersetzen);
        if (grund.isEmpty())
            ++bericht.geschrieben;
        else
            bericht.fehler << QStringLiteral("„%1“: %2").arg(QDir::toNativeSeparators(pfad), grund);
    }
    return bericht;
}

} // namespace rk::uebersicht
