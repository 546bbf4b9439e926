#pragma once

#include <QByteArray>
#include <QString>

namespace rk {

// The text in Windows-1252, one byte per character. A character the code
// page lacks becomes "?" (a character outside the Basic Multilingual Plane,
// such as an emoji, becomes a single "?").
QByteArray alsWindows1252(const QString& text);

// Saves the protocol text as a file: the text and a final CR LF, in
// Windows-1252, under exactly the given name. The file is written beside the
// target and renamed over it only when every byte is on disk, so a failure
// leaves an existing file as it was. Returns an empty string on success,
// otherwise the reason in German words.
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
