// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/katalog.h"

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

using Beschriftungen = std::initializer_list<const char16_t*>; // the sets, then the all-box

// A check-box array whose box k stands for the number k + 2 (second number or
// table number); the last caption is that of the all-box.
Feld feld(const QString& name, const QString& rahmen, const QString& titel, Beschriftungen texte,
          const std::function<std::vector<Zeile>(int)>& zeilen)
{
    Feld f{name, rahmen, titel, {}, QString::fromUtf16(*(texte.end() - 1))};
    int zahlDesSatzes = 2;
    for (auto it = texte.begin(); it + 1 != texte.end(); ++it)
        f.saetze.push_back({QString::fromUtf16(*it), zeilen(zahlDesSatzes++)});
    return f;
}

// Addition and subtraction screens: the sets within the ten in Frame6, those
// bridging the ten in Frame7.
Katalog plusMinus(const QString& ueberschrift, Beschriftungen ohne, Beschriftungen mit,
                  const std::function<std::vector<Zeile>(int, bool)>& zeilen)
{
    return {ueberschrift,
            {feld(QStringLiteral("chkoUe"), QStringLiteral("Frame6"), QStringLiteral("ohne 10er Überschreitung"), ohne,
                  [&](int b) { return zeilen(b, false); }),
             feld(QStringLiteral("chkmUe"), QStringLiteral("Frame7"), QStringLiteral("mit 10er Überschreitung"), mit,
                  [&](int b) { return zeilen(b, true); })}};
}

// Multiplication and division screens: one array without a frame.
Katalog folgen(const QString& ueberschrift, Beschriftungen texte, const std::function<std::vector<Zeile>(int)>& zeilen)
{
    return {ueberschrift, {feld(QStringLiteral("chkFolge"), {}, {}, texte, zeilen)}};
}

std::array<Katalog, 7> erstellen()
{
    std::array<Katalog, 7> k;
    auto& add = k[static_cast<std::size_t>(Rechenart::Addition)];
    auto& sub = k[static_cast<std::size_t>(Rechenart::Subtraktion)];
    auto& mult = k[static_cast<std::size_t>(Rechenart::Multiplikation)];
    auto& div = k[static_cast<std::size_t>(Rechenart::Division)];

    add = plusMinus(QStringLiteral("Rechenkerne der Addition"),
                    {u"+ 2 (9 Aufgaben)", u"+ 3 (8 Aufgaben)", u"+ 4 (7 Aufgaben)", u"+ 5 (6 Aufgaben)",
                     u"+ 6 (5 Aufgaben)", u"+ 7 (4 Aufgaben)", u"+ 8 (3 Aufgaben)", u"+ 9 (2 Aufgaben)",
                     u"alle (44 Aufgaben)"},
                    {u"+ 2  (1 Aufgabe)", u"+ 3 (2 Aufgaben)", u"+ 4 (3 Aufgaben)", u"+ 5 (4 Aufgaben)",
                     u"+ 6 (5 Aufgaben)", u"+ 7 (6 Aufgaben)", u"+ 8 (7 Aufgaben)", u"+ 9 (8 Aufgaben)",
                     u"alle (36 Aufgaben)"},
                    additionen);
    sub = plusMinus(QStringLiteral("Rechenkerne der Subtraktion"),
                    {u"- 2 (9 Aufgaben)", u"- 3 (8 Aufgaben)", u"- 4 (7 Aufgaben)", u"- 5 (6 Aufgaben)",
                     u"- 6 (5 Aufgaben)", u"- 7 (4 Aufgaben)", u"- 8 (3 Aufgaben)", u"- 9 (2 Aufgaben)",
                     u"alle (44 Aufgaben)"},
                    {u"- 2  (1 Aufgabe)", u"- 3 (2 Aufgaben)", u"- 4 (3 Aufgaben)", u"- 5 (4 Aufgaben)",
                     u"- 6 (5 Aufgaben)", u"- 7 (6 Aufgaben)", u"- 8 (7 Aufgaben)", u"- 9 (8 Aufgaben)",
                     u"alle (36 Aufgaben)"},
                    subtraktionen);
    // Box k: the additions of box k, then the subtractions of box k.
    k[static_cast<std::size_t>(Rechenart::AddSubtr)] = plusMinus(
        QStringLiteral("Rechenkerne der Addition und Subtraktion"),
        {u"+ 2 / - 2 (18 Aufgaben)", u"+ 3 / - 3 (16 Aufgaben)", u"+ 4 / - 4 (14 Aufgaben)",
         u"+ 5 / - 5 (12 Aufgaben)", u"+ 6 / - 6 (10 Aufgaben)", u"+ 7 / - 7 (8 Aufgaben)", u"+ 8 /- 8 (6 Aufgaben)",
         u"+ 9 / - 9  (4 Aufgaben)", u"alle (88 Aufgaben)"},
        {u"+ 2 / - 2  (2 Aufgaben)", u"+ 3 / - 3 (4 Aufgaben)", u"+ 4 / - 4 (6 Aufgaben)",
         u"+ 5 / - 5 (8 Aufgaben)", u"+ 6 / - 6 (10 Aufgaben)", u"+ 7 / - 7 (12 Aufgaben)",
         u"+ 8 / - 8 (14 Aufgaben)", u"+ 9 / - 9 (16 Aufgaben)", u"alle (72 Aufgaben)"},
        [](int b, bool ueberschreitung) {
            return verkettet(additionen(b, ueberschreitung), subtraktionen(b, ueberschreitung));
        });

    mult = folgen(QStringLiteral("Rechenkerne der Multiplikation"),
                  {u"Malfolge der 2", u"Malfolge der 3", u"Malfolge der 4", u"Malfolge der 5", u"Malfolge der 6",
                   u"Malfolge der 7", u"Malfolge der 8", u"Malfolge der 9", u"Malfolge der 10", u"alle Malfolgen"},
                  malfolge);
    div = folgen(QStringLiteral("Rechenkerne der Division"),
                 {u"durch 2", u"durch 3", u"durch 4", u"durch 5", u"durch 6", u"durch 7", u"durch 8", u"durch 9",
                  u"durch 10", u"alle"},
                 durchfolge);
    k[static_cast<std::size_t>(Rechenart::MultDiv)] =
        folgen(QStringLiteral("Rechenkerne der Multiplikation und Division"),
               {u"Mal und durch 2", u"Mal und durch 3", u"Mal und durch 4", u"Mal und durch 5", u"Mal und durch 6",
                u"Mal und durch 7", u"Mal und durch 8", u"Mal und durch 9", u"Mal und durch 10", u"alle"},
               [](int d) { return verkettet(malfolge(d), durchfolge(d)); });

    // The mixed screen: one box per operation with every row of its own screen.
    Feld gemischt{QStringLiteral("chkFolge"), {}, {}, {}, QStringLiteral("alle Rechenkerne")};
    gemischt.saetze = {{QStringLiteral("Addition"), alleZeilen(add)},
                       {QStringLiteral("Subtraktion"), alleZeilen(sub)},
                       {QStringLiteral("Multiplikation"), alleZeilen(mult)},
                       {QStringLiteral("Division"), alleZeilen(div)}};
    k[static_cast<std::size_t>(Rechenart::Alle)] = {QStringLiteral("Rechenkerne gemischt"), {gemischt}};
    return k;
}

} // namespace

const Katalog& fuer(Rechenart art)
{
    static const std::array<Katalog, 7> kataloge = erstellen();
    return kataloge.at(static_cast<std::size_t>(art));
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
