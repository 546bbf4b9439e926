// SPDX-License-Identifier: GPL-3.0-or-later
// Checks translation catalogues (.ts) at build time: every text of the
// program has a finished translation, and every placeholder of the German
// text (%1 … %99, %n, %L1) stands in the translation too, in each plural
// form. The catalogues given are fresh copies that lupdate has brought up
// to date with the code, so a text new in the code shows as unfinished.
// Prints one line per fault and ends with exit code 1 when there is any.
//
//   uebersetzungen_pruefen KATALOG.ts...

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

QSet<QString> platzhalter(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("%(L?[1-9][0-9]?|n)"));
    QSet<QString> gefunden;
    for (auto treffer = muster.globalMatch(text); treffer.hasNext();)
        gefunden.insert(treffer.next().captured(0));
    return gefunden;
}

struct Eintrag {
    QString kontext;
    QString quelle;
    QString art; // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList uebersetzungen;
};

int fehler = 0;

void melden(const QString& katalog, const Eintrag& e, const QString& was)
{
    ++fehler;
    std::fprintf(stderr, "%s: %s: „%s“: %s\n", qPrintable(QFileInfo(katalog).fileName()), qPrintable(e.kontext),
                 qPrintable(e.quelle), qPrintable(was));
}

// Texts of Qt's own classes that the code asks Qt to translate
// (QFileDialog::tr): Qt's catalogue has them.
bool vonQt(const QString& kontext)
{
    return kontext.size() > 1 && kontext.at(0) == u'Q' && kontext.at(1).isUpper();
}

void pruefen(const QString& katalog, const Eintrag& e)
{
    if (e.art == QLatin1String("vanished") || e.art == QLatin1String("obsolete") || vonQt(e.kontext))
        return;
    if (e.art == QLatin1String("unfinished") || e.uebersetzungen.isEmpty()) {
        melden(katalog, e, QStringLiteral("nicht fertig übersetzt"));
        return;
    }
    const QSet<QString> soll = platzhalter(e.quelle);
    for (const QString& uebersetzung : e.uebersetzungen) {
        if (uebersetzung.trimmed().isEmpty()) {
            melden(katalog, e, QStringLiteral("Übersetzung leer"));
            return;
        }
        QSet<QString> ist = platzhalter(uebersetzung);
        // A plural form may leave the count out ("one apple").
        if (e.numerus)
            ist.insert(QStringLiteral("%n"));
        if (ist != soll) {
            melden(katalog, e, QStringLiteral("Platzhalter passen nicht: „%1“").arg(uebersetzung));
            return;
        }
    }
}

void katalogPruefen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        ++fehler;
        std::fprintf(stderr, "%s: nicht lesbar\n", qPrintable(pfad));
        return;
    }
    QXmlStreamReader xml(&datei);
    QString kontext;
    Eintrag e;
    bool inNachricht = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inNachricht) {
                kontext = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inNachricht = true;
                e = Eintrag{kontext, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
            } else if (name == QLatin1String("source") && inNachricht) {
                e.quelle = xml.readElementText();
            } else if (name == QLatin1String("translation") && inNachricht) {
                e.art = xml.attributes().value(QLatin1String("type")).toString();
                if (!e.numerus) {
                    const QString text = xml.readElementText();
                    if (!text.isEmpty())
                        e.uebersetzungen << text;
                }
            } else if (name == QLatin1String("numerusform") && inNachricht) {
                e.uebersetzungen << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inNachricht = false;
            pruefen(pfad, e);
        }
    }
    if (xml.hasError()) {
        ++fehler;
        std::fprintf(stderr, "%s: %s\n", qPrintable(pfad), qPrintable(xml.errorString()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    const QStringList kataloge = anwendung.arguments().mid(1);
    for (const QString& katalog : kataloge)
        katalogPruefen(katalog);
    if (fehler > 0)
        std::fprintf(stderr, "%d Übersetzungsfehler\n", fehler);
    return fehler > 0 ? 1 : 0;
}
