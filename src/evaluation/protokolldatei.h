// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace rk {

// The text in Windows-1252, one byte per character. A character the code
// page lacks becomes "?" (a character outside the Basic Multilingual Plane,
// such as an emoji, becomes a single "?").
QByteArray alsWindows1252(const QString& text);

// Whether every character of the text has its byte in Windows-1252.
bool passtInWindows1252(QStringView text);

// The bytes of a protocol file: Windows-1252 wherever the text fits, as
// ever; a text with a character the code page lacks (a name such as
// "Łukasz" or "Emir Yılmaz") as UTF-8 with a byte-order mark instead, so
// that nothing is lost. Both read back with protokolltext.
QByteArray protokollbytes(const QString& text);

// The text of a saved protocol file: Windows-1252, as the program writes it.
// A file that is valid UTF-8 (with or without byte-order mark) and holds
// text beyond ASCII was saved again by an editor and is read as UTF-8.
QString protokolltext(const QByteArray& bytes);

// What saving does where something of that name is there already.
enum class Vorhandenes {
    Ersetzen, // a file is replaced (a link: the file it points to)
    Behalten, // it stays as it is, and the file is not saved
};

// Saves `inhalt` under exactly the given name. The file is written beside
// the target and renamed over it only when every byte is on disk, so a
// failure leaves an existing file as it was. With Vorhandenes::Behalten the
// name must be free, also at the moment of the rename. Returns an empty
// string on success, otherwise the reason in German words.
QString dateiSpeichern(const QString& pfad, const QByteArray& inhalt,
                       Vorhandenes vorhandenes = Vorhandenes::Ersetzen);

// Saves the protocol text as a file: the text and a final CR LF, in the
// bytes of protokollbytes, as dateiSpeichern does.
QString protokollSpeichern(const QString& pfad, const QString& text);

// The steps of saving at which the system may refuse.
enum class Speicherschritt {
    Anlegen,    // the new file beside the target
    Schreiben,  // its bytes, up to forcing them onto the disk
    Ablegen,    // renaming it over the target
};

// Why a step failed, in German, from the system's error number. The
// system's own words (which may be English) only where no reason is known.
QString speicherfehlerGrund(Speicherschritt schritt, int fehlernummer);

} // namespace rk
