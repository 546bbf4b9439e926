// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/test_dialoge.h"

namespace rk::ui {

namespace {

// Takes the front answer off the queue; an empty queue yields an empty string, which stands for a
// cancelled dialog.
QString naechste(std::deque<QString>& antworten)
{
    if (antworten.empty())
        return {};
    QString antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

} // namespace

QStringList TestDialoge::meldungen() const
{
    return texte(QStringLiteral("meldung"));
}

QStringList TestDialoge::fragen() const
{
    return texte(QStringLiteral("frage"));
}

// Keeps the recorded calls of one kind in call order; for "meldung" and "frage" the text field
// holds the message itself.
QStringList TestDialoge::texte(const QString& art) const
{
    QStringList liste;
    for (const Aufruf& a : aufrufe)
        if (a.art == art)
            liste << a.text;
    return liste;
}

// Start folders go into their own list in call order, so the n-th folder call matches the n-th
// entry of ordneranfaenge.
QString TestDialoge::ordnerWaehlen(QWidget*, const QString& titel, const QString& anfang)
{
    aufrufe.append({QStringLiteral("ordner"), titel, {}});
    ordneranfaenge.append(anfang);
    return naechste(ordner);
}

QString TestDialoge::speichernUnter(QWidget*, const QString& titel, const QString& filter, const QString& vorschlag,
                                   const QString& anfang)
{
    aufrufe.append({QStringLiteral("speichern"), titel, filter});
    vorschlaege.append(vorschlag);
    speicherordner.append(anfang);
    return naechste(speicherpfade);
}

std::unique_ptr<Druckauftrag> TestDialoge::drucken(QWidget*)
{
    aufrufe.append({QStringLiteral("drucken"), {}, {}});
    // Without a drucker factory the print dialog counts as cancelled.
    return drucker ? drucker() : nullptr;
}

void TestDialoge::meldung(QWidget*, const QString& text, const QString& titel)
{
    aufrufe.append({QStringLiteral("meldung"), text, titel});
}

Antwort TestDialoge::frage(QWidget*, const QString& text, const QString& titel)
{
    aufrufe.append({QStringLiteral("frage"), text, titel});
    // With no answer queued the question is answered Nein.
    if (antworten.empty())
        return Antwort::Nein;
    const Antwort antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

} // namespace rk::ui
