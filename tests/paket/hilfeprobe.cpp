// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the installed program (LD_PRELOAD) by the package test: once the
// start screen is up, it presses F1 there the way the key does (the screen's
// F1 shortcut fires) and checks that the help window shows the start screen's
// topic from the program's own HTMLHelp folder. Prints one line and ends the
// program with 0 (help shown) or 3.

#include <QApplication>
#include <QCoreApplication>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QWidget* fenster(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

void ende(int code, const QString& zeile)
{
    std::printf("%s\n", qPrintable(zeile));
    std::fflush(stdout);
    QCoreApplication::exit(code);
}

void pruefen()
{
    static int versuche = 0;
    static bool gedrueckt = false;
    if (++versuche > 300) {
        ende(3, QStringLiteral("HILFEPROBE zeitueberschreitung"));
        return;
    }
    if (!gedrueckt) {
        QWidget* start = fenster("frmStart");
        if (!start)
            return;
        auto* f1 = start->findChild<QShortcut*>(QStringLiteral("F1"));
        if (!f1) {
            ende(3, QStringLiteral("HILFEPROBE keine F1-Taste"));
            return;
        }
        Q_EMIT f1->activated();
        gedrueckt = true;
        return;
    }
    QWidget* hilfe = fenster("frmHilfe");
    auto* text = hilfe ? hilfe->findChild<QTextBrowser*>(QStringLiteral("Hilfetext")) : nullptr;
    if (!text || text->toPlainText().size() < 200)
        return;
    ende(0, QStringLiteral("HILFEPROBE ok %1 %2").arg(text->source().toString(), QCoreApplication::applicationDirPath()));
}

void einrichten()
{
    auto* takt = new QTimer(QCoreApplication::instance());
    QObject::connect(takt, &QTimer::timeout, &pruefen);
    takt->start(100);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einrichten)
