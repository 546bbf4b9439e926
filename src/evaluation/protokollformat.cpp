// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/protokollformat.h"

namespace rk::protokollformat {

namespace {

const QString kGleich = QStringLiteral(" = ");
const QString kVorDatum = QStringLiteral(" - ");
const QString kVorKlasse = QStringLiteral(", ");
// These are the head prefixes that lesen checks with startsWith and that kopfzahlLesen then skips.
const QString kAnzahl = QStringLiteral("Aufgabenanzahl: ");
const QString kZeit = QStringLiteral("Übungszeit: ");
const QString kMinuten = QStringLiteral(" Minuten");
const QString kFehler = QStringLiteral("Fehlerzahl: ");
const QString kRichtigAnfang = QStringLiteral(" (");
// Begins with kRichtigAnfang; aufgabeLesen reads the common " (" first and then the rest "F:", so
// both must keep this shared start.
const QString kFalschAnfang = QStringLiteral(" (F:");
const QString kFalschMitte = QStringLiteral(" - ");
const QString kAnmerkungEnde = QStringLiteral("s)");
// An editor may drop the blank at the end of a line.
const QString kNichtGeloestKern = kNichtGeloest.chopped(1);

// Numbers of more digits than this are no numbers the program writes; they
// are refused rather than wrapped.
constexpr int kHoechstensZiffern = 9;

// Reads a whole number at `pos` (a minus sign first where `mitVorzeichen`)
// and moves `pos` behind it. Plain decimal as the program writes it: no
// leading zero, no "-0".
[[gnu::always_inline]] inline bool zahlLesen(QStringView text, qsizetype& pos, int& zahl, bool mitVorzeichen = false)
{
    qsizetype i = pos;
    const bool negativ = mitVorzeichen && i < text.size() && text[i] == u'-';
    if (negativ)
        ++i;
    const qsizetype anfang = i;
    int wert = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Reading stops before a tenth digit is added, so wert stays below 10^9 and cannot
        // overflow int; "1234567890" is refused.
        if (i - anfang == kHoechstensZiffern)
            return false;
        wert = wert * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    // No digit at all, a leading zero as in "07", or "-0" is refused, while "0" alone passes;
    // text[anfang] is read only when a digit was found.
    if (i == anfang || (text[anfang] == u'0' && (i - anfang > 1 || negativ)))
        return false;
    zahl = negativ ? -wert : wert;
    // pos moves only on success, so a failed read leaves the caller where it was.
    pos = i;
    return true;
}

// A plain comparison of the few characters: the reader runs over thousands
// of files, and a library call per annotation costs more than the compare.
[[gnu::always_inline]] inline bool folgt(QStringView text, qsizetype& pos, QStringView erwartet)
{
    // Checked first so the compare never reads beyond the text; pos moves only on a full match.
    if (text.size() - pos < erwartet.size())
        return false;
    const QChar* hier = text.data() + pos;
    for (qsizetype i = 0; i < erwartet.size(); ++i)
        if (hier[i] != erwartet[i])
            return false;
    pos += erwartet.size();
    return true;
}

// "Aufgabenanzahl: 12": the number behind the prefix, nothing after it.
bool kopfzahlLesen(QStringView zeile, QStringView vorn, QStringView hinten, int& zahl)
{
    // Callers check the prefix with startsWith first, and here it is only skipped. hinten must be
    // the exact rest, so "Aufgabenanzahl: 12 " with a trailing blank fails; a minus sign is
    // allowed.
    qsizetype pos = vorn.size();
    return zahlLesen(zeile, pos, zahl, true) && zeile.sliced(pos) == hinten;
}

bool rechenzeichenLesen(QChar zeichen, Rechenzeichen& ergebnis)
{
    switch (zeichen.unicode()) {
    case u'+':
        ergebnis = Rechenzeichen::Plus;
        return true;
    case u'-':
        ergebnis = Rechenzeichen::Minus;
        return true;
    // U+00B7, the middle dot that zeichenText writes for multiplication.
    case 0x00B7:
        ergebnis = Rechenzeichen::Mal;
        return true;
    case u':':
        ergebnis = Rechenzeichen::Durch;
        return true;
    default:
        return false;
    }
}

// "7 · 8 = 56 (F:54 - 6s) (3s)".
bool aufgabeLesen(QStringView zeile, Aufgabenzeile& aufgabe)
{
    qsizetype pos = 0;
    // The first number has no sign, and the check on pos + 3 guards the three reads of blank,
    // operator and blank.
    if (!zahlLesen(zeile, pos, aufgabe.erste) || pos + 3 > zeile.size() || zeile[pos] != u' '
        || !rechenzeichenLesen(zeile[pos + 1], aufgabe.zeichen) || zeile[pos + 2] != u' ')
        return false;
    pos += 3;
    // The second number and the result are read without sign, so a line with a negative result is
    // not a task line.
    if (!zahlLesen(zeile, pos, aufgabe.zweite) || !folgt(zeile, pos, kGleich)
        || !zahlLesen(zeile, pos, aufgabe.ergebnis))
        return false;

    // Whether the last answer read was wrong: only then may the give-up mark follow, and only
    // once, since it is cleared after.
    bool zuletztFalsch = false;
    while (pos < zeile.size()) {
        Antwort antwort;
        // " (F:" opens a wrong answer, " (" alone a right one.
        if (folgt(zeile, pos, kRichtigAnfang)) {
            // The "F:" left of kFalschAnfang after its common start. For "7 · 8 = 56 (F:54 - 6s)
            // (3s)", " (F:" gives zahl 54, then " - " and 6 seconds, and " (3s)" gives a right
            // answer of 3 seconds.
            const QStringView falsch = QStringView(kFalschAnfang).sliced(kRichtigAnfang.size());
            if (folgt(zeile, pos, falsch)) {
                if (!zahlLesen(zeile, pos, antwort.zahl) || !folgt(zeile, pos, kFalschMitte))
                    return false;
            } else {
                antwort.richtig = true;
            }
        } else if (zuletztFalsch && folgt(zeile, pos, kNichtGeloestKern)) {
            // The closing blank, unless the line ends here.
            if (pos < zeile.size() && !folgt(zeile, pos, u" "))
                return false;
            // antworten is not empty here, because zuletztFalsch is set only after an answer was
            // appended.
            aufgabe.antworten.last().aufgegeben = true;
            zuletztFalsch = false;
            continue;
        } else {
            return false;
        }
        // Seconds may carry a minus sign, unlike the other numbers.
        if (!zahlLesen(zeile, pos, antwort.sekunden, true) || !folgt(zeile, pos, kAnmerkungEnde))
            return false;
        zuletztFalsch = !antwort.richtig;
        aufgabe.antworten.append(antwort);
    }
    // A line with no answer, such as "7 · 8 = 56" alone, is no task line.
    return !aufgabe.antworten.isEmpty();
}

// Every reason starts with "keine Protokolldatei: " and names the line as an editor numbers it.
QString keinProtokoll(const QString& warum)
{
    return QStringLiteral("keine Protokolldatei: ") + warum;
}

QString zeileText(qsizetype nummer)
{
    return QStringLiteral("Zeile ") + QString::number(nummer);
}

QString beginntNicht(qsizetype nummer, const QString& anfang)
{
    return keinProtokoll(zeileText(nummer) + QStringLiteral(" beginnt nicht mit „") + anfang + QStringLiteral("“"));
}

QString keineZahl(qsizetype nummer, const QString& anfang)
{
    return keinProtokoll(QStringLiteral("in ") + zeileText(nummer) + QStringLiteral(" steht keine Zahl nach „")
                         + anfang.trimmed() + QStringLiteral("“"));
}

QString nichtLeer(qsizetype nummer)
{
    return keinProtokoll(zeileText(nummer) + QStringLiteral(" ist nicht leer"));
}

// The lines of the text, in one pass that also finds a NUL character (a
// binary file): nothing then.
std::optional<QList<QStringView>> zeilenTeilen(QStringView text)
{
    QList<QStringView> zeilen;
    // About one line in 24 characters (a task line with two answers).
    zeilen.reserve(text.size() / 24 + 8);
    // One pass over the UTF-16 units finds both the line ends and any NUL.
    const char16_t* zeichen = text.utf16();
    const qsizetype groesse = text.size();
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < groesse; ++i) {
        const char16_t z = zeichen[i];
        // Both characters of interest are at most LF, so most characters leave the loop after one
        // compare.
        if (z > u'\n')
            continue;
        if (z == u'\0')
            return std::nullopt;
        if (z != u'\n')
            continue;
        qsizetype laenge = i - anfang;
        // A CR before the LF is dropped, so CR LF and LF files give the same lines; laenge > 0
        // keeps i - 1 inside the current line.
        if (laenge > 0 && zeichen[i - 1] == u'\r')
            --laenge;
        zeilen.append(text.sliced(anfang, laenge));
        anfang = i + 1;
    }
    // A text that ends with a line end has no empty line after it.
    if (anfang < groesse) {
        qsizetype laenge = groesse - anfang;
        if (zeichen[groesse - 1] == u'\r')
            --laenge;
        zeilen.append(text.sliced(anfang, laenge));
    }
    return zeilen;
}

Leseergebnis fehler(const QString& grund)
{
    return {std::nullopt, grund};
}

} // namespace

QString aufgabenzeile(const QString& aufgabe, const QString& ergebnis)
{
    return aufgabe + kGleich + ergebnis;
}

QString anmerkungRichtig(int sekunden)
{
    return kRichtigAnfang + QString::number(sekunden) + kAnmerkungEnde;
}

QString anmerkungFalsch(const QString& antwort, int sekunden)
{
    return kFalschAnfang + antwort + kFalschMitte + QString::number(sekunden) + kAnmerkungEnde;
}

QString kopfzeile(const QString& name, const QString& klasse, const QString& datum)
{
    QString text = name;
    if (!klasse.isEmpty())
        text += kVorKlasse + klasse;
    // The name, then ", class" only when a class is given, then " - date"; lesen splits this again
    // at the last " - " and at the last ", " before it.
    return text + kVorDatum + datum;
}

QString anzahlzeile(int aufgabenanzahl)
{
    return kAnzahl + QString::number(aufgabenanzahl);
}

QString zeitzeile(int minuten)
{
    return kZeit + QString::number(minuten) + kMinuten;
}

QString fehlerzeile(int fehlerzahl)
{
    return kFehler + QString::number(fehlerzahl);
}

QChar zeichenText(Rechenzeichen zeichen)
{
    switch (zeichen) {
    case Rechenzeichen::Plus:
        return u'+';
    case Rechenzeichen::Minus:
        return u'-';
    case Rechenzeichen::Mal:
        return QChar(0x00B7);
    case Rechenzeichen::Durch:
        return u':';
    }
    // Reached only for a value outside the four enumerators.
    return u'?';
}

QString aufgabentext(Rechenzeichen zeichen, int erste, int zweite)
{
    return QString::number(erste) + QLatin1Char(' ') + zeichenText(zeichen) + QLatin1Char(' ') + QString::number(zweite);
}

QString Aufgabenzeile::aufgabe() const
{
    return aufgabentext(zeichen, erste, zweite);
}

// Gives nothing when aufgabeLesen refuses the line.
std::optional<Aufgabenzeile> aufgabenzeileLesen(QStringView zeile)
{
    Aufgabenzeile aufgabe;
    if (!aufgabeLesen(zeile, aufgabe))
        return std::nullopt;
    return aufgabe;
}

// Counts the answers marked given up; aufgabeLesen marks at most one per wrong answer.
int Aufgabenzeile::aufgegeben() const
{
    int n = 0;
    for (const Antwort& antwort : antworten)
        n += antwort.aufgegeben ? 1 : 0;
    return n;
}

// Every answer that is not right counts, whether it was given up or not.
int Aufgabenzeile::fehlversuche() const
{
    int n = 0;
    for (const Antwort& antwort : antworten)
        n += antwort.richtig ? 0 : 1;
    return n;
}

Leseergebnis lesen(QStringView text)
{
    if (text.isEmpty())
        return fehler(QStringLiteral("leere Datei"));
    const std::optional<QList<QStringView>> geteilt = zeilenTeilen(text);
    if (!geteilt)
        return fehler(keinProtokoll(QStringLiteral("Binärdaten")));
    const QList<QStringView>& zeilen = *geteilt;
    // Line numbers count from 1, as an editor shows them.
    auto zeile = [&zeilen](qsizetype nummer) { return zeilen.at(nummer - 1); };
    // Header, at least one empty line and "Fehlerzahl".
    constexpr qsizetype kKopfzeilen = 5;
    Protokoll p;

    // The date follows the last " - ", and the class follows the last ", " before that: "Anna, 3 a
    // - 12.12.26" gives Anna, 3 a and 12.12.26; without ", " the whole part is the name.
    const qsizetype vorDatum = zeile(1).lastIndexOf(kVorDatum);
    if (vorDatum < 0)
        return fehler(keinProtokoll(QStringLiteral("in Zeile 1 fehlt „ - “ vor dem Datum")));
    p.datum = zeile(1).sliced(vorDatum + kVorDatum.size()).toString();
    const QStringView wer = zeile(1).first(vorDatum);
    const qsizetype vorKlasse = wer.lastIndexOf(kVorKlasse);
    p.name = (vorKlasse < 0 ? wer : wer.first(vorKlasse)).toString();
    if (vorKlasse >= 0)
        p.klasse = wer.sliced(vorKlasse + kVorKlasse.size()).toString();
    // The program writes ", " only before a class.
    if (vorKlasse >= 0 && p.klasse.isEmpty())
        return fehler(keinProtokoll(QStringLiteral("in Zeile 1 fehlt die Klasse nach „, “")));

    const qsizetype letzte = zeilen.size();
    auto endetFrueh = [letzte] {
        return fehler(keinProtokoll(QStringLiteral("die Datei endet nach Zeile ") + QString::number(letzte)));
    };
    // A line is read only after its existence is checked, so a short file is reported with the
    // number of its last line.
    if (letzte < 2)
        return endetFrueh();
    if (!zeile(2).isEmpty())
        return fehler(nichtLeer(2));
    if (letzte < 3)
        return endetFrueh();
    if (!zeile(3).startsWith(kAnzahl))
        return fehler(beginntNicht(3, kAnzahl));
    if (!kopfzahlLesen(zeile(3), kAnzahl, {}, p.aufgabenanzahl))
        return fehler(keineZahl(3, kAnzahl));
    if (letzte < 4)
        return endetFrueh();
    if (!zeile(4).startsWith(kZeit))
        return fehler(beginntNicht(4, kZeit));
    if (!kopfzahlLesen(zeile(4), kZeit, kMinuten, p.minuten))
        return fehler(keinProtokoll(QStringLiteral("Zeile 4 lautet nicht „Übungszeit: … Minuten“")));
    if (letzte < 5)
        return endetFrueh();
    if (!zeile(5).isEmpty())
        return fehler(nichtLeer(5));

    // At least seven lines are needed: five head lines, the blank line and Fehlerzahl; with
    // exactly seven there is no task line.
    if (letzte < kKopfzeilen + 2 || !zeile(letzte).startsWith(kFehler))
        return fehler(keinProtokoll(QStringLiteral("die letzte Zeile beginnt nicht mit „") + kFehler
                                    + QStringLiteral("“ (Datei unvollständig?)")));
    if (!kopfzahlLesen(zeile(letzte), kFehler, {}, p.fehlerzahl))
        return fehler(keineZahl(letzte, kFehler));
    p.zeilen.reserve(letzte - kKopfzeilen - 2);
    int fehlversuche = 0;
    for (qsizetype nummer = kKopfzeilen + 1; nummer < letzte - 1; ++nummer) {
        // Read in its place in the list: a line holds its answers inline.
        Aufgabenzeile& aufgabe = p.zeilen.emplace_back();
        // A line that fails ends the whole read.
        if (!aufgabeLesen(zeile(nummer), aufgabe))
            return fehler(keinProtokoll(zeileText(nummer) + QStringLiteral(" ist keine Aufgabenzeile")));
        fehlversuche += aufgabe.fehlversuche();
    }
    if (!zeile(letzte - 1).isEmpty())
        return fehler(keinProtokoll(QStringLiteral("vor „Fehlerzahl: “ fehlt die Leerzeile")));

    // The stated Fehlerzahl must equal the failed attempts counted over the task lines;
    // aufgabenanzahl is not compared with the number of task lines.
    if (p.fehlerzahl != fehlversuche)
        return fehler(QStringLiteral("Fehlerzahl %1 passt nicht zu %2 %3")
                          .arg(p.fehlerzahl)
                          .arg(fehlversuche)
                          .arg(fehlversuche == 1 ? QStringLiteral("Fehlversuch") : QStringLiteral("Fehlversuchen")));
    // On success the protocol comes with an empty reason.
    return {std::move(p), QString()};
}

} // namespace rk::protokollformat
