// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialoge.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

namespace rk::ui {

// The dialog double: answers from queues, every call recorded, no real
// dialog ever.
class TestDialoge final : public Dialoge {
public:
    struct Aufruf {
        QString art;   // "ordner", "speichern", "drucken", "meldung", "frage"
        QString text;  // title, or the message
        QString titel; // filter, or the message's title
    };
    QList<Aufruf> aufrufe;
    std::deque<QString> ordner;       // answers of the folder dialog ("" = cancel)
    QStringList ordneranfaenge;       // the folders it opened in
    std::deque<QString> speicherpfade; // answers of the save dialog ("" = cancel)
    std::function<std::unique_ptr<Druckauftrag>()> drucker; // nullptr result = cancel
    QStringList vorschlaege;           // names the save dialog proposed
    QStringList speicherordner;        // the folders it opened in
    std::deque<Antwort> antworten;     // answers to the questions (none left: Nein)

    QStringList meldungen() const;
    QStringList fragen() const;

    QString ordnerWaehlen(QWidget* besitzer, const QString& titel, const QString& anfang) override;
    QString speichernUnter(QWidget* besitzer, const QString& titel, const QString& filter,
                           const QString& vorschlag, const QString& anfang) override;
    std::unique_ptr<Druckauftrag> drucken(QWidget* besitzer) override;
    void meldung(QWidget* besitzer, const QString& text, const QString& titel) override;
    Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) override;

private:
    QStringList texte(const QString& art) const; // of the calls of that kind
};

} // namespace rk::ui
