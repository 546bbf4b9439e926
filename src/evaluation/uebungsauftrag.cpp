// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/uebungsauftrag.h"

#include "evaluation/protokolldatei.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rk::uebungsauftrag {

namespace {

using protokollformat::Rechenzeichen;

const QString kZeilenende = QStringLiteral("\r\n");
// A line is quoted in a message up to this many characters.
constexpr qsizetype kZitatlaenge = 40;
// Numbers of more digits than this are no numbers of a task.
constexpr int kHoechstensZiffern = 9;

// The head lines, in the order the writer writes them.
const std::array<QString, 3> kKoepfe{QStringLiteral("Name:"), QStringLiteral("Klasse:"), QStringLiteral("Titel:")};

template <class A> auto& kopffeld(A& auftrag, std::size_t kopf)
{
    return kopf == 0 ? auftrag.name : kopf == 1 ? auftrag.klasse : auftrag.titel;
}

// The signs a teacher may write, in the program's notation and by hand.
std::optional<Rechenzeichen> zeichenLesen(QChar zeichen)
{
    switch (zeichen.unicode()) {
    case u'+':
        return Rechenzeichen::Plus;
    case u'-':
    case u'\u2212': // −
        return Rechenzeichen::Minus;
    case u'\u00b7': // ·
    case u'*':
    case u'x':
    case u'\u00d7': // ×
        return Rechenzeichen::Mal;
    case u':':
    case u'/':
    case u'\u00f7': // ÷
        return Rechenzeichen::Durch;
    default:
        return std::nullopt;
    }
}

struct Aufgabenzeile {
    Rechenaufgabe aufgabe;
    std::optional<int> ergebnis; // behind "=", if written
};

// "7 · 8", "7*8", "56 / 8 = 7": numbers and signs with blanks or none
// between them. `zeile` has no blanks at its ends.
std::optional<Aufgabenzeile> aufgabeLesen(QStringView zeile)
{
    qsizetype pos = 0;
    const auto blanks = [&] {
        while (pos < zeile.size() && zeile[pos].isSpace())
            ++pos;
    };
    const auto zahl = [&](int& wert) {
        const qsizetype anfang = pos;
        wert = 0;
        while (pos < zeile.size() && zeile[pos] >= u'0' && zeile[pos] <= u'9') {
            if (pos - anfang == kHoechstensZiffern)
                return false;
            wert = wert * 10 + (zeile[pos].unicode() - u'0');
            ++pos;
        }
        return pos > anfang;
    };

    Aufgabenzeile gelesen;
    if (!zahl(gelesen.aufgabe.erste))
        return std::nullopt;
    blanks();
    const std::optional<Rechenzeichen> zeichen = pos < zeile.size() ? zeichenLesen(zeile[pos]) : std::nullopt;
    if (!zeichen)
        return std::nullopt;
    gelesen.aufgabe.zeichen = *zeichen;
    ++pos;
    blanks();
    if (!zahl(gelesen.aufgabe.zweite))
        return std::nullopt;
    blanks();
    if (pos < zeile.size()) {
        int ergebnis = 0;
        if (zeile[pos] != u'=')
            return std::nullopt;
        ++pos;
        blanks();
        if (!zahl(ergebnis) || pos < zeile.size())
            return std::nullopt;
        gelesen.ergebnis = ergebnis;
    }
    return gelesen;
}

// „7 · 11“: the line as the teacher wrote it, long lines cut.
QString zitat(QStringView zeile)
{
    QString text = zeile.size() > kZitatlaenge ? zeile.first(kZitatlaenge - 1).toString() + QChar(0x2026)
                                               : zeile.toString();
    for (QChar& zeichen : text)
        if (zeichen.category() == QChar::Other_Control)
            zeichen = u'?';
    return QStringLiteral("„") + text + QStringLiteral("“");
}

QString zeilenGrund(qsizetype nummer, const QString& text)
{
    return QStringLiteral("Zeile %1: %2").arg(nummer).arg(text);
}

Leseergebnis fehler(const QString& grund)
{
    return {std::nullopt, grund};
}

// One line of the head: no line breaks or control characters, no blanks at
// the ends, at most kHoechstensZeichenImKopf characters.
QString kopfwert(const QString& text)
{
    QString zeile = text;
    for (QChar& zeichen : zeile) {
        const QChar::Category art = zeichen.category();
        if (art == QChar::Other_Control || art == QChar::Separator_Line || art == QChar::Separator_Paragraph)
            zeichen = u' ';
    }
    zeile = zeile.trimmed();
    if (zeile.size() > kHoechstensZeichenImKopf) {
        qsizetype laenge = kHoechstensZeichenImKopf;
        if (zeile.at(laenge - 1).isHighSurrogate())
            --laenge;
        zeile = zeile.first(laenge).trimmed();
    }
    return zeile;
}

// The text of the file: UTF-16 with its byte-order mark (what a Windows
// editor saves as "Unicode"), else as a protocol is read.
QString auftragstext(const QByteArray& inhalt)
{
    const bool le = inhalt.startsWith("\xFF\xFE");
    if (!le && !inhalt.startsWith("\xFE\xFF"))
        return protokolltext(inhalt);
    // An odd last byte or a lone half of a pair is no text: binary.
    const QString binaer(QChar(u'\0'));
    if (inhalt.size() % 2 != 0)
        return binaer;
    QStringDecoder utf16(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    const QString text = utf16.decode(QByteArrayView(inhalt).sliced(2));
    return utf16.hasError() ? binaer : text;
}

// Closes a descriptor when it goes.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Leseergebnis lesen(const QByteArray& inhalt)
{
    if (inhalt.size() > kHoechstensBytes)
        return fehler(QStringLiteral("Die Datei ist zu groß: Ein Übungsauftrag hat höchstens 64 KB."));
    const QString text = auftragstext(inhalt);
    if (text.contains(QChar(u'\0')))
        return fehler(QStringLiteral("Die Datei ist kein Übungsauftrag (sie enthält Binärdaten)."));

    Auftrag auftrag;
    bool gekennzeichnet = false;
    std::array<bool, kKoepfe.size()> kopfGelesen{};
    qsizetype nummer = 0;
    for (const QStringView roh : QStringView(text).tokenize(u'\n')) {
        ++nummer;
        const QStringView zeile = roh.trimmed();
        if (zeile.isEmpty())
            continue;
        if (!gekennzeichnet) {
            if (zeile != kKennung)
                return fehler(QStringLiteral("Die Datei ist kein Übungsauftrag: Ihre erste Zeile lautet nicht „%1“.")
                                  .arg(kKennung));
            gekennzeichnet = true;
            continue;
        }
        if (zeile.startsWith(u'#'))
            continue;

        bool kopfzeile = false;
        for (std::size_t k = 0; k < kKoepfe.size(); ++k) {
            if (!zeile.startsWith(kKoepfe[k], Qt::CaseInsensitive))
                continue;
            if (!auftrag.aufgaben.isEmpty())
                return fehler(zeilenGrund(nummer, QStringLiteral("„%1“ muss vor der ersten Aufgabe stehen.").arg(kKoepfe[k])));
            if (kopfGelesen[k])
                return fehler(zeilenGrund(nummer, QStringLiteral("„%1“ steht zum zweiten Mal in der Datei.").arg(kKoepfe[k])));
            kopfGelesen[k] = true;
            // As long as the writer writes it, on one line.
            kopffeld(auftrag, k) = kopfwert(zeile.sliced(kKoepfe[k].size()).toString());
            kopfzeile = true;
            break;
        }
        if (kopfzeile)
            continue;

        const std::optional<Aufgabenzeile> gelesen = aufgabeLesen(zeile);
        if (!gelesen || !istAufgabeDesProgramms(gelesen->aufgabe))
            return fehler(zeilenGrund(nummer, zitat(zeile) + QStringLiteral(" ist keine Aufgabe des Programms.")));
        const Rechenaufgabe& aufgabe = gelesen->aufgabe;
        if (gelesen->ergebnis && *gelesen->ergebnis != aufgabe.ergebnis())
            return fehler(zeilenGrund(nummer, QStringLiteral("%1 ist falsch gerechnet: %2 = %3.")
                                                  .arg(zitat(zeile), aufgabe.text())
                                                  .arg(aufgabe.ergebnis())));
        if (auftrag.aufgaben.contains(aufgabe))
            continue;
        if (auftrag.aufgaben.size() == kHoechstensAufgaben)
            return fehler(QStringLiteral("Die Datei enthält mehr als %1 Aufgaben.").arg(kHoechstensAufgaben));
        auftrag.aufgaben.append(aufgabe);
    }
    if (!gekennzeichnet)
        return fehler(QStringLiteral("Die Datei ist leer."));
    if (auftrag.aufgaben.isEmpty())
        return fehler(QStringLiteral("Die Datei enthält keine Aufgabe."));
    return {std::move(auftrag), QString()};
}

Leseergebnis dateiLesen(const QString& pfad)
{
    return dateiLesen(QFile::encodeName(pfad));
}

Leseergebnis dateiLesen(const QByteArray& pfad)
{
    // By the bytes of its name: a name that is no UTF-8 (from a zip file
    // made on Windows) can be given, but not turned into text and back.
    struct stat info {};
    if (::stat(pfad.constData(), &info) != 0)
        return fehler(errno == EACCES ? QStringLiteral("Es fehlt die Berechtigung, die Datei zu lesen.")
                                      : QStringLiteral("Die Datei gibt es nicht."));
    if (S_ISDIR(info.st_mode))
        return fehler(QStringLiteral("Das ist ein Ordner, keine Datei."));
    if (!S_ISREG(info.st_mode))
        return fehler(QStringLiteral("Das ist keine gewöhnliche Datei."));
    // Non-blocking: a file swapped for a pipe meanwhile must not hang.
    const Deskriptor d{::open(pfad.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (d.fd < 0)
        return fehler(errno == EACCES ? QStringLiteral("Es fehlt die Berechtigung, die Datei zu lesen.")
                                      : QStringLiteral("Die Datei kann nicht gelesen werden (%1).").arg(qt_error_string(errno)));
    if (::fstat(d.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return fehler(QStringLiteral("Das ist keine gewöhnliche Datei."));
    // One byte more than allowed tells a file that is too large.
    QByteArray inhalt(kHoechstensBytes + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(d.fd, inhalt.data() + gelesen, static_cast<size_t>(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fehler(QStringLiteral("Die Datei kann nicht gelesen werden (%1).").arg(qt_error_string(errno)));
        if (n == 0)
            break;
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return lesen(inhalt);
}

QString nichtZuOeffnen(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\nGrund: %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QByteArray schreiben(const Auftrag& auftrag)
{
    QStringList zeilen{kKennung};
    for (std::size_t k = 0; k < kKoepfe.size(); ++k) {
        const QString wert = kopfwert(kopffeld(auftrag, k));
        if (!wert.isEmpty())
            zeilen << kKoepfe[k] + QLatin1Char(' ') + wert;
    }
    QList<Rechenaufgabe> geschrieben;
    for (const Rechenaufgabe& aufgabe : auftrag.aufgaben) {
        if (geschrieben.size() == kHoechstensAufgaben)
            break;
        if (!istAufgabeDesProgramms(aufgabe) || geschrieben.contains(aufgabe))
            continue;
        geschrieben.append(aufgabe);
        zeilen << aufgabe.text();
    }
    return (zeilen.join(kZeilenende) + kZeilenende).toUtf8();
}

} // namespace rk::uebungsauftrag
