#include "evaluation/druckbild.h"

namespace rk {

QList<Druckzeichen> druckbild(const QString& text, const std::function<double(const QString&)>& breiteMm,
                              double zeilenhoeheMm)
{
    QList<Druckzeichen> zeichen;
    double x = druckseite::kLinkerRand;
    double y = druckseite::kErsteZeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        Druckzeichen z;
        const qsizetype laenge =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        z.zeichen = text.mid(i, laenge);
        i += laenge - 1;
        z.x = x;
        z.y = y;
        if (z.zeichen == QLatin1String("\n")) {
            x = druckseite::kLinkerRand;
        } else if (z.zeichen == QLatin1String("\r")) {
            x = 0;
            y += zeilenhoeheMm;
        } else {
            z.drucken = x < druckseite::kBreite;
            x += breiteMm(z.zeichen);
        }
        if (y > druckseite::kUmbruch) {
            z.neueSeiteDanach = true;
            x = 0;
            y = 0;
        }
        zeichen.append(z);
    }
    // No page is begun after the last printed character: it would stay empty.
    for (qsizetype i = zeichen.size() - 1; i >= 0 && !zeichen.at(i).drucken; --i)
        zeichen[i].neueSeiteDanach = false;
    return zeichen;
}

} // namespace rk
