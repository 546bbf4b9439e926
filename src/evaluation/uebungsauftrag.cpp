// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/uebungsauftrag.h"

#include "evaluation/protokolldatei.h"
#include "evaluation/protokollformat.h"
#include "ui/sprachen.h"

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
// A message names at most this many faulty lines.
constexpr qsizetype kHoechstensGruende = 10;
// Numbers of more digits than this are no numbers of a task.
constexpr int kHoechstensZiffern = 9;

// The head lines, in the order the writer writes them.
const std::array<QString, 4> kKoepfe{QStringLiteral("Name:"), QStringLiteral("Klasse:"), QStringLiteral("Titel:"),
                                     QStringLiteral("Sprache:")};
constexpr std::size_t kSprachkopf = 3;

template <class A> auto& kopffeld(A& auftrag, std::size_t kopf)
{
    return kopf == 0 ? auftrag.name : kopf == 1 ? auftrag.klasse : kopf == 2 ? auftrag.titel : auftrag.sprache;
}

// The signs a teacher may write, in the program's notation and by hand,
// also as a word processor turns them ("12 – 3").
std::optional<Rechenzeichen> zeichenLesen(QChar zeichen)
{
    switch (zeichen.unicode()) {
    case u'+':
        return Rechenzeichen::Plus;
    case u'-':
    case u'\u2212': // −
    case u'\u2013': // –
        return Rechenzeichen::Minus;
    case u'\u00b7': // ·
    case u'*':
    case u'x':
    case u'X':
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

// What a line that is no head line holds: a task, a task with a sign the
// program does not know ("7 # 8"), or neither.
struct Zeilenbefund {
    std::optional<Aufgabenzeile> aufgabe;
    std::optional<QChar> fremdesZeichen;
};

// "7 · 8", "7*8", "56 / 8 = 7", "7 · 8 =": numbers and signs with blanks or
// none between them. `zeile` has no blanks at its ends.
Zeilenbefund aufgabeLesen(QStringView zeile)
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
        return {};
    blanks();
    if (pos == zeile.size())
        return {};
    const QChar zeichen = zeile[pos++];
    blanks();
    if (!zahl(gelesen.aufgabe.zweite))
        return {};
    blanks();
    // "= RESULT", or a bare "=" as the worksheets print the task.
    if (pos < zeile.size()) {
        if (zeile[pos] != u'=')
            return {};
        ++pos;
        blanks();
        int ergebnis = 0;
        if (pos < zeile.size()) {
            if (!zahl(ergebnis) || pos < zeile.size())
                return {};
            gelesen.ergebnis = ergebnis;
        }
    }
    const std::optional<Rechenzeichen> rechenzeichen = zeichenLesen(zeichen);
    if (!rechenzeichen)
        return zeichen.category() == QChar::Other_Control ? Zeilenbefund{} : Zeilenbefund{std::nullopt, zeichen};
    gelesen.aufgabe.zeichen = *rechenzeichen;
    return {gelesen, std::nullopt};
}

// The program's own form of a task that is none of its tasks, where the
// numbers only stand the other way round ("7 · 1" for "1 · 7").
std::optional<Rechenaufgabe> gemeinteAufgabe(const Rechenaufgabe& aufgabe)
{
    if (aufgabe.zeichen != Rechenzeichen::Plus && aufgabe.zeichen != Rechenzeichen::Mal)
        return std::nullopt;
    const Rechenaufgabe getauscht{aufgabe.zeichen, aufgabe.zweite, aufgabe.erste};
    return istAufgabeDesProgramms(getauscht) ? std::optional(getauscht) : std::nullopt;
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

// The head line that `zeile` is ("Klasse: 3 a"), if any.
std::optional<std::size_t> kopfLesen(QStringView zeile)
{
    for (std::size_t k = 0; k < kKoepfe.size(); ++k)
        if (zeile.startsWith(kKoepfe[k], Qt::CaseInsensitive))
            return k;
    return std::nullopt;
}

// The head line that lacks its colon ("Klasse 3a"), if `zeile` is one.
std::optional<std::size_t> kopfOhneDoppelpunkt(QStringView zeile)
{
    for (std::size_t k = 0; k < kKoepfe.size(); ++k) {
        const QStringView wort = QStringView(kKoepfe[k]).chopped(1);
        if (zeile.size() > wort.size() && zeile.startsWith(wort, Qt::CaseInsensitive) && zeile[wort.size()].isSpace())
            return k;
    }
    return std::nullopt;
}

// The reasons of several lines in one message: at most kHoechstensGruende,
// then how many more there are.
QString aufgezaehlt(const QStringList& gruende)
{
    if (gruende.size() <= kHoechstensGruende)
        return gruende.join(QLatin1Char('\n'));
    return gruende.first(kHoechstensGruende).join(QLatin1Char('\n'))
           + QStringLiteral("\nund %1 weitere.").arg(gruende.size() - kHoechstensGruende);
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
    // Every faulty line is named, so that the teacher mends them at once.
    QStringList fehlerhafte;
    qsizetype nummer = 0;
    for (const QStringView roh : QStringView(text).tokenize(u'\n')) {
        ++nummer;
        const QStringView zeile = roh.trimmed();
        if (zeile.isEmpty())
            continue;
        if (!gekennzeichnet) {
            if (zeile == kKennung) {
                gekennzeichnet = true;
                continue;
            }
            if (protokollformat::lesen(text).protokoll)
                return fehler(QStringLiteral("Die Datei ist das Protokoll einer Übung, kein Übungsauftrag. "
                                             "Protokolle zeigt die Klassenübersicht (rechenkerne-uebersicht)."));
            return fehler(QStringLiteral("Die Datei ist kein Übungsauftrag: Ihre erste Zeile lautet nicht „%1“.")
                              .arg(kKennung));
        }
        if (zeile.startsWith(u'#'))
            continue;
        const auto melden = [&](const QString& grund) { fehlerhafte << zeilenGrund(nummer, grund); };

        if (const std::optional<std::size_t> k = kopfLesen(zeile)) {
            if (!auftrag.aufgaben.isEmpty())
                melden(QStringLiteral("„%1“ muss vor der ersten Aufgabe stehen.").arg(kKoepfe[*k]));
            else if (kopfGelesen[*k])
                melden(QStringLiteral("„%1“ steht zum zweiten Mal in der Datei.").arg(kKoepfe[*k]));
            else if (const QString wert = kopfwert(zeile.sliced(kKoepfe[*k].size()).toString());
                     *k == kSprachkopf && !ui::istSprache(wert))
                melden(QStringLiteral("„%1“ ist keine Sprache des Programms (%2).").arg(wert, ui::sprachcodes()));
            else
                // As long as the writer writes it, on one line.
                kopffeld(auftrag, *k) = wert;
            kopfGelesen[*k] = true;
            continue;
        }

        const Zeilenbefund befund = aufgabeLesen(zeile);
        if (befund.fremdesZeichen) {
            melden(QStringLiteral("„%1“ ist kein Rechenzeichen.").arg(*befund.fremdesZeichen));
            continue;
        }
        if (!befund.aufgabe) {
            if (const std::optional<std::size_t> k = kopfOhneDoppelpunkt(zeile))
                melden(QStringLiteral("nach „%1“ fehlt der Doppelpunkt.").arg(kKoepfe[*k].chopped(1)));
            else
                melden(zitat(zeile) + QStringLiteral(" ist keine Aufgabe des Programms."));
            continue;
        }
        const Rechenaufgabe& aufgabe = befund.aufgabe->aufgabe;
        if (!istAufgabeDesProgramms(aufgabe)) {
            const std::optional<Rechenaufgabe> gemeint = gemeinteAufgabe(aufgabe);
            melden(zitat(zeile) + (gemeint ? QStringLiteral(" ist keine Aufgabe des Programms \u2013 gemeint ist wohl „%1“.")
                                                 .arg(gemeint->text())
                                           : QStringLiteral(" ist keine Aufgabe des Programms.")));
            continue;
        }
        if (befund.aufgabe->ergebnis && *befund.aufgabe->ergebnis != aufgabe.ergebnis()) {
            melden(QStringLiteral("%1 ist falsch gerechnet: %2 = %3.").arg(zitat(zeile), aufgabe.text()).arg(aufgabe.ergebnis()));
            continue;
        }
        if (auftrag.aufgaben.contains(aufgabe))
            continue;
        if (auftrag.aufgaben.size() == kHoechstensAufgaben)
            return fehler(QStringLiteral("Die Datei enthält mehr als %1 Aufgaben.").arg(kHoechstensAufgaben));
        auftrag.aufgaben.append(aufgabe);
    }
    if (!gekennzeichnet)
        return fehler(QStringLiteral("Die Datei ist leer."));
    if (!fehlerhafte.isEmpty())
        return fehler(aufgezaehlt(fehlerhafte));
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

bool istAuftrag(const QByteArray& inhalt)
{
    if (inhalt.size() > kHoechstensBytes)
        return false;
    const QString text = auftragstext(inhalt);
    for (const QStringView zeile : QStringView(text).tokenize(u'\n')) {
        if (!zeile.trimmed().isEmpty())
            return zeile.trimmed() == kKennung;
    }
    return false;
}

QString nichtZuOeffnen(const QString& pfad, const QString& grund)
{
    // Several faulty lines stand one below the other.
    const bool mehrere = grund.contains(QLatin1Char('\n'));
    return QStringLiteral("Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\n%2%3")
        .arg(QDir::toNativeSeparators(pfad), mehrere ? QStringLiteral("Gründe:\n") : QStringLiteral("Grund: "), grund);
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
