// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/protokollzeit.h"

namespace rk::uebersicht {

namespace {

// A whole number of `von` to `bis` digits at `pos`, moving `pos` behind it;
// -1 where there is none.
int ziffernLesen(QStringView text, qsizetype& pos, int von, int bis)
{
    int zahl = 0;
    int ziffern = 0;
    while (pos < text.size() && ziffern < bis && text[pos] >= u'0' && text[pos] <= u'9') {
        zahl = zahl * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++ziffern;
    }
    return ziffern >= von ? zahl : -1;
}

// d.M.yy or d.M.yyyy.
QDate deutschesDatum(QStringView text)
{
    qsizetype pos = 0;
    const int tag = ziffernLesen(text, pos, 1, 2);
    if (tag < 0 || pos >= text.size() || text[pos++] != u'.')
        return {};
    const int monat = ziffernLesen(text, pos, 1, 2);
    if (monat < 0 || pos >= text.size() || text[pos++] != u'.')
        return {};
    const qsizetype jahrAnfang = pos;
    int jahr = ziffernLesen(text, pos, 2, 4);
    const qsizetype jahrZiffern = pos - jahrAnfang;
    if (jahr < 0 || pos != text.size() || jahrZiffern == 3)
        return {};
    if (jahrZiffern == 2)
        jahr += 2000;
    return QDate(jahr, monat, tag);
}

} // namespace

QDate datumLesen(QStringView text, const QLocale& gebietsschema)
{
    const QStringView t = text.trimmed();
    if (const QDate deutsch = deutschesDatum(t); deutsch.isValid())
        return deutsch;
    const QString format = gebietsschema.dateFormat(QLocale::ShortFormat);
    QDate datum = gebietsschema.toDate(t.toString(), format);
    // Qt reads a two-digit year as 19yy; the program wrote it this century.
    if (datum.isValid() && format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy")))
        datum = datum.addYears(100);
    return datum;
}

bool frueher(const Protokollzeit& x, const Protokollzeit& y)
{
    if (x.datum.isValid() != y.datum.isValid())
        return x.datum.isValid();
    if (x.datum != y.datum)
        return x.datum < y.datum;
    if (x.geaendert != y.geaendert)
        return x.geaendert < y.geaendert;
    return x.pfad < y.pfad;
}

} // namespace rk::uebersicht
