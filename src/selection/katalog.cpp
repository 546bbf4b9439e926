// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/katalog.h"

#include <QCoreApplication>

#include <array>
#include <functional>
#include <initializer_list>

namespace rk::katalog {

namespace {

QString zahl(int n)
{
    return QString::number(n);
}

Zeile addition(int a, int b)
{
    return {zahl(a) + QStringLiteral(" + ") + zahl(b), zahl(a + b)};
}

Zeile subtraktion(int m, int b)
{
    return {zahl(m) + QStringLiteral(" - ") + zahl(b), zahl(m - b)};
}

// Factor first, table number second: "3 · 7" → "21".
Zeile multiplikation(int n, int d)
{
    return {zahl(n) + QStringLiteral(" \u00b7 ") + zahl(d), zahl(n * d)};
}

Zeile division(int n, int d)
{
    return {zahl(n * d) + QStringLiteral(" : ") + zahl(d), zahl(n)};
}

// Rows of the set for the second number b, within the ten (sum or minuend
// at most 10) or bridging it (sum or minuend at least 11).
std::vector<Zeile> additionen(int b, bool ueberschreitung)
{
    std::vector<Zeile> zeilen;
    for (int a = ueberschreitung ? 11 - b : 0; a <= (ueberschreitung ? 9 : 10 - b); ++a)
        zeilen.push_back(addition(a, b));
    return zeilen;
}

std::vector<Zeile> subtraktionen(int b, bool ueberschreitung)
{
    std::vector<Zeile> zeilen;
    for (int m = ueberschreitung ? 11 : b; m <= (ueberschreitung ? 9 + b : 10); ++m)
        zeilen.push_back(subtraktion(m, b));
    return zeilen;
}

std::vector<Zeile> malfolge(int d)
{
    std::vector<Zeile> zeilen;
    for (int n = 1; n <= 10; ++n)
        zeilen.push_back(multiplikation(n, d));
    return zeilen;
}

std::vector<Zeile> durchfolge(int d)
{
    std::vector<Zeile> zeilen;
    for (int n = 1; n <= 10; ++n)
        zeilen.push_back(division(n, d));
    return zeilen;
}

std::vector<Zeile> verkettet(std::vector<Zeile> vorn, const std::vector<Zeile>& hinten)
{
    vorn.insert(vorn.end(), hinten.begin(), hinten.end());
    return vorn;
}

using Beschriftungen = std::initializer_list<const char*>; // the sets, then the all-box

// A check-box array whose box k stands for the number k + 2 (second number or
// table number); the last caption is that of the all-box.
Feld feld(const QString& name, const QString& rahmen, const QString& titel, Beschriftungen texte,
          const std::function<std::vector<Zeile>(int)>& zeilen)
{
    Feld f{name, rahmen, titel, {}, QString::fromUtf8(*(texte.end() - 1))};
    int zahlDesSatzes = 2;
    for (auto it = texte.begin(); it + 1 != texte.end(); ++it)
        f.saetze.push_back({QString::fromUtf8(*it), zeilen(zahlDesSatzes++)});
    return f;
}

// Headings and frame titles: German, as marked for the catalogues of the
// pupil's languages.
QString text(const char* deutsch)
{
    return QString::fromUtf8(deutsch);
}

// Addition and subtraction screens: the sets within the ten in Frame6, those
// bridging the ten in Frame7.
Katalog plusMinus(const QString& ueberschrift, Beschriftungen ohne, Beschriftungen mit,
                  const std::function<std::vector<Zeile>(int, bool)>& zeilen)
{
    return {ueberschrift,
            {feld(QStringLiteral("chkoUe"), QStringLiteral("Frame6"),
                  //: Frame title over the sets whose sum (or first number) stays within 10.
                  text(QT_TRANSLATE_NOOP("rk::katalog", "ohne 10er Überschreitung")), ohne,
                  [&](int b) { return zeilen(b, false); }),
             feld(QStringLiteral("chkmUe"), QStringLiteral("Frame7"),
                  //: Frame title over the sets that cross 10 (7 + 5, 12 - 5).
                  text(QT_TRANSLATE_NOOP("rk::katalog", "mit 10er Überschreitung")), mit,
                  [&](int b) { return zeilen(b, true); })}};
}

// Multiplication and division screens: one array without a frame.
Katalog folgen(const QString& ueberschrift, Beschriftungen texte, const std::function<std::vector<Zeile>(int)>& zeilen)
{
    return {ueberschrift, {feld(QStringLiteral("chkFolge"), {}, {}, texte, zeilen)}};
}

// The captions stand as they always have, odd blanks included ("+ 2  (1 Aufgabe)").
std::array<Katalog, 7> erstellen()
{
    std::array<Katalog, 7> k;
    auto& add = k[static_cast<std::size_t>(Rechenart::Addition)];
    auto& sub = k[static_cast<std::size_t>(Rechenart::Subtraktion)];
    auto& mult = k[static_cast<std::size_t>(Rechenart::Multiplikation)];
    auto& div = k[static_cast<std::size_t>(Rechenart::Division)];

    //: Heading of a selection screen; "Rechenkerne" are the basic facts of arithmetic.
    add = plusMinus(text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne der Addition")),
                    {//: A check box: the tasks "… + 2"; in brackets how many tasks that are. Keep the signs.
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 2 (9 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 3 (8 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 4 (7 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 5 (6 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 6 (5 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 7 (4 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 8 (3 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 9 (2 Aufgaben)"),
                     //: The check box that ticks all boxes of its frame; in brackets how many tasks that are.
                     QT_TRANSLATE_NOOP("rk::katalog", "alle (44 Aufgaben)")},
                    {QT_TRANSLATE_NOOP("rk::katalog", "+ 2  (1 Aufgabe)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 3 (2 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 4 (3 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 5 (4 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 6 (5 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 7 (6 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 8 (7 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "+ 9 (8 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "alle (36 Aufgaben)")},
                    additionen);
    sub = plusMinus(text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne der Subtraktion")),
                    {//: A check box: the tasks "… - 2"; in brackets how many tasks that are. Keep the signs.
                     QT_TRANSLATE_NOOP("rk::katalog", "- 2 (9 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 3 (8 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 4 (7 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 5 (6 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 6 (5 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 7 (4 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 8 (3 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 9 (2 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "alle (44 Aufgaben)")},
                    {QT_TRANSLATE_NOOP("rk::katalog", "- 2  (1 Aufgabe)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 3 (2 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 4 (3 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 5 (4 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 6 (5 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 7 (6 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 8 (7 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "- 9 (8 Aufgaben)"),
                     QT_TRANSLATE_NOOP("rk::katalog", "alle (36 Aufgaben)")},
                    subtraktionen);
    // Box k: the additions of box k, then the subtractions of box k.
    k[static_cast<std::size_t>(Rechenart::AddSubtr)] = plusMinus(
        text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne der Addition und Subtraktion")),
        {//: A check box: the tasks "… + 2" and "… - 2"; in brackets how many tasks that are. Keep the signs.
         QT_TRANSLATE_NOOP("rk::katalog", "+ 2 / - 2 (18 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 3 / - 3 (16 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 4 / - 4 (14 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 5 / - 5 (12 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 6 / - 6 (10 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 7 / - 7 (8 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 8 /- 8 (6 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 9 / - 9  (4 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "alle (88 Aufgaben)")},
        {QT_TRANSLATE_NOOP("rk::katalog", "+ 2 / - 2  (2 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 3 / - 3 (4 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 4 / - 4 (6 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 5 / - 5 (8 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 6 / - 6 (10 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 7 / - 7 (12 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 8 / - 8 (14 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "+ 9 / - 9 (16 Aufgaben)"),
         QT_TRANSLATE_NOOP("rk::katalog", "alle (72 Aufgaben)")},
        [](int b, bool ueberschreitung) {
            return verkettet(additionen(b, ueberschreitung), subtraktionen(b, ueberschreitung));
        });

    mult = folgen(text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne der Multiplikation")),
                  {//: A check box: the times table of 2 (1 · 2 to 10 · 2).
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 2"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 3"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 4"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 5"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 6"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 7"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 8"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 9"),
                   QT_TRANSLATE_NOOP("rk::katalog", "Malfolge der 10"),
                   //: The check box that ticks every times table.
                   QT_TRANSLATE_NOOP("rk::katalog", "alle Malfolgen")},
                  malfolge);
    div = folgen(text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne der Division")),
                 {//: A check box: the divisions by 2 (2 : 2 to 20 : 2).
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 2"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 3"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 4"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 5"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 6"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 7"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 8"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 9"),
                  QT_TRANSLATE_NOOP("rk::katalog", "durch 10"),
                  //: The check box that ticks every other box of the screen: "all".
                  QT_TRANSLATE_NOOP("rk::katalog", "alle")},
                 durchfolge);
    k[static_cast<std::size_t>(Rechenart::MultDiv)] =
        folgen(text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne der Multiplikation und Division")),
               {//: A check box: the times table of 2 and the divisions by 2.
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 2"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 3"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 4"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 5"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 6"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 7"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 8"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 9"),
                QT_TRANSLATE_NOOP("rk::katalog", "Mal und durch 10"),
                QT_TRANSLATE_NOOP("rk::katalog", "alle")},
               [](int d) { return verkettet(malfolge(d), durchfolge(d)); });

    // The mixed screen: one box per operation with every row of its own screen.
    Feld gemischt{QStringLiteral("chkFolge"), {}, {}, {},
                  //: The check box that ticks all four operations.
                  text(QT_TRANSLATE_NOOP("rk::katalog", "alle Rechenkerne"))};
    gemischt.saetze = {{text(QT_TRANSLATE_NOOP("rk::katalog", "Addition")), alleZeilen(add)},
                       {text(QT_TRANSLATE_NOOP("rk::katalog", "Subtraktion")), alleZeilen(sub)},
                       {text(QT_TRANSLATE_NOOP("rk::katalog", "Multiplikation")), alleZeilen(mult)},
                       {text(QT_TRANSLATE_NOOP("rk::katalog", "Division")), alleZeilen(div)}};
    //: Heading of the selection screen of all four operations mixed.
    k[static_cast<std::size_t>(Rechenart::Alle)] = {text(QT_TRANSLATE_NOOP("rk::katalog", "Rechenkerne gemischt")),
                                                    {gemischt}};
    return k;
}

} // namespace

const Katalog& fuer(Rechenart art)
{
    static const std::array<Katalog, 7> kataloge = erstellen();
    return kataloge.at(static_cast<std::size_t>(art));
}

QString uebersetzt(const QString& beschriftung)
{
    // Every caption of the catalogues is marked above for the translators.
    return QCoreApplication::translate("rk::katalog", beschriftung.toUtf8().constData());
}

std::vector<Zeile> alleZeilen(const Katalog& katalog)
{
    std::vector<Zeile> zeilen;
    for (const Feld& f : katalog.felder)
        for (const Satz& s : f.saetze)
            zeilen.insert(zeilen.end(), s.zeilen.begin(), s.zeilen.end());
    return zeilen;
}

} // namespace rk::katalog
