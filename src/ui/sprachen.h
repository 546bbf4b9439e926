// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place where the program installs the translations of its texts
// and of Qt's own dialogs, and switches them while it runs.
//
// German is the program's own language: its texts are written in German in
// the code; its catalogue holds only the plural forms ("1 Aufgabe",
// "2 Aufgaben"). For another language the program's catalogue (compiled in)
// and Qt's own (qtbase_<code> from Qt's folder, English where Debian ships
// none) replace the last language's. Installing them makes Qt send every window a
// LanguageChange, on which the screens set their texts anew; the layout
// direction of the application follows the language (Arabic and Persian are
// written from right to left).

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QCoreApplication;
class QWidget;

namespace rk::ui {

// A language of the pupil's screens.
struct Sprache {
    QString code;        // "uk"
    QString eigenerName; // "Українська": the language in its own words and script
};

inline const QString kDeutsch = QStringLiteral("de");

// Every language of the program, German first.
const QList<Sprache>& sprachen();
bool istSprache(const QString& code);
// The codes, for a message: "de, en, uk, ru, ar, fa, tr, pl, ro".
QString sprachcodes();
QString eigenerName(const QString& code);
// The direction its script is written in.
Qt::LayoutDirection schreibrichtung(const QString& code);

// The first of the desktop's languages (most wanted first, as
// QLocale::uiLanguages() lists them: "uk-UA", "de") that the program has;
// German when it has none of them.
QString desktopSprache(const QStringList& oberflaechensprachen);
QString desktopSprache();

// Installs the catalogues of `code` (a code of sprachen()) in place of the
// last language's, and sets the layout direction. The first call comes
// before any window; a later one makes every window retranslate.
void spracheEinrichten(QCoreApplication& anwendung, const QString& code);
// The language installed last; German before any.
QString aktuelleSprache();

// Loads Qt's German translations, so that message boxes and dialogs read
// "Ja", "Nein", "OK", "Abbrechen" whatever the system language.
void deutschEinrichten(QCoreApplication& anwendung);

// Tells the accessibility layer which language a window speaks, so that a
// screen reader can choose its voice: the window's locale.
void spracheMelden(QWidget& fenster, const QString& code);

} // namespace rk::ui
