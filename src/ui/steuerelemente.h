// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

namespace rk::ui {

// Colours of the program (red, green, blue).
inline const QColor kKnopfgruen{133, 183, 145};   // command buttons
inline const QColor kHellgruen{176, 208, 181};    // option buttons, frames
inline const QColor kKaestchengruen{176, 209, 182}; // check boxes and options of the selection
inline const QColor kRotbraun{199, 97, 80};       // highlighted labels
inline const QColor kTafelgruen{47, 117, 63};     // the board
inline const QColor kGrau{128, 128, 128};

// Twips (1/1440 inch) to pixels at 96 dpi: 15 twips make one pixel. Qt scales
// the logical pixels with the screen's dpi by itself.
constexpr int twips(int t) { return (t + 7) / 15; }
inline QRect twipsRect(int links, int oben, int breite, int hoehe)
{
    return QRect(twips(links), twips(oben), twips(breite), twips(hoehe));
}

// Gives a control its object name and, where its caption does not say it
// (pictures, text boxes), an accessible name. A control with a caption is
// announced by its caption.
template <class W>
W* benannt(W* steuerelement, const QString& objektname, const QString& zugriffsname = QString())
{
    steuerelement->setObjectName(objektname);
    if (!zugriffsname.isEmpty())
        steuerelement->setAccessibleName(zugriffsname);
    return steuerelement;
}

// A label that shows its text exactly as it stands, never as markup. Qt's
// labels guess the format of their text, and one that looks like HTML would
// be rendered as HTML (an <img src="..."> in it opens and reads that file).
// Every label of the program is one of these: names, classes, titles and
// file names typed or read from a file are data. A label that shows markup
// the program builds itself says so with setTextFormat(Qt::RichText).
class Beschriftung : public QLabel {
    Q_OBJECT
public:
    explicit Beschriftung(QWidget* eltern = nullptr);
    explicit Beschriftung(const QString& text, QWidget* eltern = nullptr);
};

// Makes a caption the label of a field ("Name:" beside the name box): a
// screen reader names the field by it, without its colon (Orca says a
// colon as "Doppelpunkt"). The screen shows the caption as it stands.
void feldBeschriften(QLabel* beschriftung, QWidget* feld);

// A text for a tooltip that shows exactly as it stands: Qt guesses the
// format of tooltips the way it does of labels.
QString klartextTooltip(const QString& text);

// Shows `text` on a one-line label, shortened with "…" where the label is too
// narrow for it; the whole text is then its tooltip and what a screen reader
// hears.
void gekuerztZeigen(QLabel* label, const QString& text);

// Background colour of a control or window (button face, frame, label).
void setzeHintergrund(QWidget* steuerelement, const QColor& farbe);
QColor hintergrund(const QWidget* steuerelement);
void setzeTextfarbe(QWidget* steuerelement, const QColor& farbe);
QColor textfarbe(const QWidget* steuerelement);

// A font by family, size in points and weight; letters the family lacks
// (Arabic and Persian) from kArabischeSchrift (arabischeSchriftEinrichten).
QFont schrift(const QString& familie, double punkte, bool fett);
// The families of the program's screens.
inline const QString kArial = QStringLiteral("Arial");
inline const QString kCourierNew = QStringLiteral("Courier New");
// Noto Sans Arabic UI, of the Debian package fonts-noto-ui-core.
inline const QString kArabischeSchrift = QStringLiteral("Noto Sans Arabic UI");
// Arabic and Persian letters, which the program's families lack, from a
// font made for them and for reading on screen; every other letter as
// before. Once, before any font is used (a substitute added later empties
// Qt's cache of fonts).
void arabischeSchriftEinrichten();

// A picture of the resources (":/bilder/<name>.svg") rendered at `groesse`
// logical pixels, sharp on high-dpi screens.
QPixmap bild(const QString& name, const QSize& groesse, qreal pixelverhaeltnis = 1.0);

// A window background painted from a picture of the resources.
void setzeHintergrundbild(QWidget* fenster, const QString& name);

// Moves a window to the middle of its screen, its frame included. The
// window manager draws the frame only once the window is shown: until then
// the frame is taken to be that of a visible window of the program, and the
// window is centred anew as soon as its own frame is known or changes (not
// when it is only moved, so a window the user moved stays where it is).
void zentrieren(QWidget* fenster);
// Where the frame of a window goes that is centred on `verfuegbar`: its
// inner size `innen` with the frame `rahmen` around it.
QPoint zentrierterRahmen(const QSize& innen, const QMargins& rahmen, const QRect& verfuegbar);

// A filled oval or rectangle without text (speech bubble, cover, frames).
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Art { Oval, Rechteck, Rahmen };
    Form(Art art, QWidget* eltern);
    void setzeFuellfarbe(const QColor& farbe) { m_fuellung = farbe; update(); }
    QColor fuellfarbe() const { return m_fuellung; }
    void setzeRandfarbe(const QColor& farbe) { m_rand = farbe; update(); }
    // Optional text in the middle of the shape (speech bubble).
    void setzeText(const QString& text) { m_text = text; setAccessibleName(text); update(); }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Art m_art;
    QColor m_fuellung = Qt::white;
    QColor m_rand = Qt::transparent;
    QString m_text;
};

} // namespace rk::ui
