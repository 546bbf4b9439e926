// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A language of the tests' own while it lives: the words of a task and the
// task number in English, every other text German as before.

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

class EnglischeWorte : public QTranslator {
public:
    EnglischeWorte() { QCoreApplication::installTranslator(this); }
    ~EnglischeWorte() override { QCoreApplication::removeTranslator(this); }
    EnglischeWorte(const EnglischeWorte&) = delete;
    EnglischeWorte& operator=(const EnglischeWorte&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelle, const char* = nullptr, int = -1) const override
    {
        static const QHash<QByteArray, QString> worte{
            {"rk::aufgabenworte/plus", QStringLiteral("plus")},
            {"rk::aufgabenworte/minus", QStringLiteral("minus")},
            {"rk::aufgabenworte/mal", QStringLiteral("times")},
            {"rk::aufgabenworte/geteilt durch", QStringLiteral("divided by")},
            {"rk::aufgabenworte/gleich", QStringLiteral("equals")},
            {"rk::uebungslogik/%1. Aufgabe", QStringLiteral("Task %1")},
        };
        return worte.value(QByteArray(kontext) + '/' + quelle);
    }
};
