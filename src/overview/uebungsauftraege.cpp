// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/uebungsauftraege.h"

#include "evaluation/protokolldatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace rk::uebersicht {

namespace {

const QString kVerboten = QStringLiteral("<>:\"/\\|?*");
// The stem of a file name is cut to this many bytes (UTF-8): with a number
// and the extension the name stays within the 255 bytes of Linux and the
// 255 characters of Windows.
constexpr qsizetype kHoechstensStammBytes = 200;

// Whether Windows keeps the name for a device.
bool geraetename(QStringView teil)
{
    static const QStringList kNamen{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                    QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (kNamen.contains(teil, Qt::CaseInsensitive))
        return true;
    // COM0 … COM9, LPT0 … LPT9, and with the superscript digits ¹ ² ³.
    static const QString kZiffern = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
    return teil.size() == 4
           && (teil.first(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0
               || teil.first(3).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0)
           && kZiffern.contains(teil.at(3));
}

// The stem cut to kHoechstensStammBytes bytes, never within a character.
QString gekuerzt(const QString& stamm)
{
    if (stamm.toUtf8().size() <= kHoechstensStammBytes)
        return stamm;
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < stamm.size()) {
        const qsizetype laenge = stamm.at(i).isHighSurrogate() && i + 1 < stamm.size() ? 2 : 1;
        const qsizetype zeichenBytes = stamm.sliced(i, laenge).toUtf8().size();
        if (bytes + zeichenBytes > kHoechstensStammBytes)
            break;
        bytes += zeichenBytes;
        i += laenge;
    }
    return stamm.first(i).trimmed();
}

// The file name with " (n)" before the extension.
QString nummeriert(const QString& datei, int nummer)
{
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
    if (!klasse.trimmed().isEmpty())
        stamm += (stamm.isEmpty() ? QString() : QStringLiteral(" ")) + klasse.trimmed();
    for (QChar& zeichen : stamm)
        if (kVerboten.contains(zeichen) || zeichen.category() == QChar::Other_Control)
            zeichen = u'_';
    stamm = gekuerzt(stamm);
    if (stamm.isEmpty())
        stamm = QStringLiteral("Ohne Namen");
    if (stamm.startsWith(u'.'))
        stamm[0] = u'_';
    // Windows reads the part before the first dot, without blanks at its end.
    const qsizetype punkt = stamm.indexOf(u'.');
    const QStringView vorn = QStringView(stamm).first(punkt < 0 ? stamm.size() : punkt);
    const QStringView ohneBlanks = vorn.trimmed();
    if (geraetename(ohneBlanks))
        stamm.insert(ohneBlanks.size(), u'_');
    return stamm + uebungsauftrag::kDateiendung;
}

QList<Schuelerauftrag> uebungsauftraege(const Klassenuebersicht& u)
{
    QList<Schuelerauftrag> auftraege;
    QSet<QString> vergeben; // file names, case folded
    for (int s = 0; s < u.schueler.size(); ++s) {
        Schuelerauftrag a;
        a.schueler = s;
        for (int p : u.schueler.at(s).protokolle)
            if (u.protokolle.at(p).datum.isValid())
                a.stand = u.protokolle.at(p).datum;
        for (int i : nochNichtSicher(u, s)) {
            const Aufgabenstatistik& fakt = u.aufgaben.at(i);
            const Rechenaufgabe aufgabe{fakt.zeichen, fakt.erste, fakt.zweite};
            if (!istAufgabeDesProgramms(aufgabe) || fakt.ergebnis != QString::number(aufgabe.ergebnis())
                || a.auftrag.aufgaben.contains(aufgabe))
                continue;
            a.auftrag.aufgaben.append(aufgabe);
            if (a.auftrag.aufgaben.size() == kAuftragsaufgaben)
                break;
        }
        if (a.auftrag.aufgaben.isEmpty())
            continue;
        const Schueler& schueler = u.schueler.at(s);
        a.auftrag.name = schueler.name;
        a.auftrag.klasse = schueler.klasse;
        a.auftrag.titel = auftragstitel(a.stand);
        a.datei = auftragsdateiname(schueler.name, schueler.klasse);
        for (int nummer = 2; vergeben.contains(a.datei.toCaseFolded()); ++nummer)
            a.datei = nummeriert(auftragsdateiname(schueler.name, schueler.klasse), nummer);
        vergeben.insert(a.datei.toCaseFolded());
        auftraege.append(std::move(a));
    }
    return auftraege;
}

QStringList vorhandeneAuftraege(const QString& ordner, const QList<Schuelerauftrag>& auftraege)
{
    QStringList vorhanden;
    const QDir d(ordner);
    for (const Schuelerauftrag& a : auftraege) {
        const QFileInfo info(d.filePath(a.datei));
        if (info.exists() || info.isSymLink())
            vorhanden << a.datei;
    }
    return vorhanden;
}

Schreibbericht auftraegeSchreiben(const QString& ordner, const QList<Schuelerauftrag>& auftraege, bool ersetzen)
{
    Schreibbericht bericht;
    const QDir d(ordner);
    for (const Schuelerauftrag& a : auftraege) {
        const QString pfad = d.filePath(a.datei);
        Vorhandenes vorhandenes = ersetzen ? Vorhandenes::Ersetzen : Vorhandenes::Behalten;
        // A link in the folder is replaced by a file of its own: what it
        // points to, perhaps outside the folder, is never written.
        if (ersetzen && QFileInfo(pfad).isSymLink()) {
            if (!QFile::remove(pfad)) {
                bericht.fehler << QStringLiteral("„%1“: Die Verknüpfung lässt sich nicht ersetzen.")
                                      .arg(QDir::toNativeSeparators(pfad));
                continue;
            }
            vorhandenes = Vorhandenes::Behalten;
        }
        const QString grund = dateiSpeichern(pfad, uebungsauftrag::schreiben(a.auftrag), vorhandenes);
        if (grund.isEmpty())
            ++bericht.geschrieben;
        else
            bericht.fehler << QStringLiteral("„%1“: %2").arg(QDir::toNativeSeparators(pfad), grund);
    }
    return bericht;
}

} // namespace rk::uebersicht
