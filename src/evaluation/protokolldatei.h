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
// otherwise the reason in words.
QString protokollSpeichern(const QString& pfad, const QString& text);

} // namespace rk
