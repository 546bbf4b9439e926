// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Right-to-left languages (Arabic, Persian) read a screen from the right.
// Qt mirrors what its layouts place, but not controls placed at positions
// of their own, as the program's screens are. spiegeln() moves each such
// control to its mirrored place (x' = width − x − w of its parent), inside
// frames too; applied twice it puts everything back. What is arithmetic
// (the board with the task, the answer pad) keeps left to right: marked
// with linksNachRechts(), it stays where it is, and so does everything inside
// it (the keys of the pad keep their order). Parts marked with
// mitVerschieben() go along with their anchor and keep their order (the
// failure meter's bars).

class QWidget;

namespace rk::ui {

// Marks `steuerelement` as arithmetic: left to right in every language.
void linksNachRechts(QWidget* steuerelement);
bool istLinksNachRechts(const QWidget* steuerelement);

// Marks `teil` as a part of what `anker` shows (the bars of a meter over its
// frame): it moves as far as the anchor does, so the parts keep their order
// from left to right inside it.
void mitVerschieben(QWidget* teil, QWidget* anker);

// Mirrors the places of every control below `fenster` that no layout
// places.
void spiegeln(QWidget& fenster);

} // namespace rk::ui
