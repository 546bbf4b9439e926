// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprachen.h"

#include "ui/steuerelemente.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace rk::ui {

namespace {

// The catalogues installed for the current language.
struct Eingerichtet {
    // German until spracheEinrichten() runs, so aktuelleSprache() returns "de" before any call.
    QString code = kDeutsch;
    // QPointer turns null if a translator is destroyed elsewhere (e.g. with the application, its
    // parent), so the loop in spracheEinrichten() skips it.
    QList<QPointer<QTranslator>> uebersetzer;
};

Eingerichtet& eingerichtet()
{
    static Eingerichtet e;
    return e;
}

// The translator is installed and remembered only when the file loads. Otherwise it is deleted at
// once, and those texts stay untranslated.
void laden(QCoreApplication& anwendung, const QString& datei, const QString& ordner)
{
    auto* uebersetzer = new QTranslator(&anwendung);
    if (uebersetzer->load(datei, ordner)) {
        QCoreApplication::installTranslator(uebersetzer);
        eingerichtet().uebersetzer.append(uebersetzer);
    } else {
        delete uebersetzer;
    }
}

// Message boxes, menus and Qt's dialogs keep the application's font. In a
// language written in Arabic letters it is the program's own, whose
// substitutes have them (ui::arabischeSchriftEinrichten); otherwise the
// application's font as it was.
void schriftFuerSprache(const QString& code)
{
    // Captured on the first call, before this function has changed the font, so that leaving a
    // right-to-left language restores it.
    static const QFont anfangs = QGuiApplication::font();
    if (schreibrichtung(code) == Qt::RightToLeft) {
        QFont schrift = anfangs;
        schrift.setFamily(kArial);
        QGuiApplication::setFont(schrift);
    } else if (QGuiApplication::font() != anfangs) {
        QGuiApplication::setFont(anfangs);
    }
}

} // namespace

const QList<Sprache>& sprachen()
{
    // The order is the one the pupil sees and that sprachcodes() joins, German first.
    static const QList<Sprache> liste{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("fa"), QStringLiteral("فارسی")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ro"), QStringLiteral("Română")},
    };
    return liste;
}

bool istSprache(const QString& code)
{
    for (const Sprache& s : sprachen())
        if (s.code == code)
            return true;
    return false;
}

QString sprachcodes()
{
    QStringList codes;
    for (const Sprache& s : sprachen())
        codes << s.code;
    return codes.join(QStringLiteral(", "));
}

QString eigenerName(const QString& code)
{
    for (const Sprache& s : sprachen())
        if (s.code == code)
            return s.eigenerName;
    // An unknown code gives an empty name.
    return {};
}

Qt::LayoutDirection schreibrichtung(const QString& code)
{
    return QLocale(code).textDirection();
}

QString desktopSprache(const QStringList& oberflaechensprachen)
{
    for (const QString& gewuenscht : oberflaechensprachen) {
        // "uk-UA", "uk_UA" and "uk" all name Ukrainian.
        const QString code = gewuenscht.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (istSprache(code))
            return code;
    }
    return kDeutsch;
}

QString desktopSprache()
{
    return desktopSprache(QLocale::system().uiLanguages());
}

void spracheEinrichten(QCoreApplication& anwendung, const QString& code)
{
    Eingerichtet& e = eingerichtet();
    // std::as_const keeps the range-for from detaching the implicitly shared QList.
    for (const QPointer<QTranslator>& uebersetzer : std::as_const(e.uebersetzer))
        if (uebersetzer) {
            // Removed before it is deleted, and the list is cleared afterwards, so no stale
            // pointer stays installed or remembered.
            QCoreApplication::removeTranslator(uebersetzer);
            delete uebersetzer;
        }
    e.uebersetzer.clear();
    // Any code outside sprachen() falls back to German.
    e.code = istSprache(code) ? code : kDeutsch;
    const QString qtOrdner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's own texts: where Debian ships none for the language, Qt's
    // English stays.
    laden(anwendung, QStringLiteral("qtbase_") + e.code, qtOrdner);
    laden(anwendung, QStringLiteral("qt_help_") + e.code, qtOrdner);
    // The program's catalogue is compiled into the resources, not read from Qt's folder.
    laden(anwendung, QStringLiteral("rechenkerne_") + e.code, QStringLiteral(":/i18n"));
    // Only a GUI application gets the layout direction and the font; a bare QCoreApplication gets
    // the translations alone.
    if (qobject_cast<QGuiApplication*>(&anwendung)) {
        QGuiApplication::setLayoutDirection(schreibrichtung(e.code));
        schriftFuerSprache(e.code);
    }
}

QString aktuelleSprache()
{
    return eingerichtet().code;
}

void deutschEinrichten(QCoreApplication& anwendung)
{
    spracheEinrichten(anwendung, kDeutsch);
}

void spracheMelden(QWidget& fenster, const QString& code)
{
    // The window's locale is what the accessibility layer reports.
    fenster.setLocale(QLocale(code));
}

} // namespace rk::ui
