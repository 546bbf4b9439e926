// SPDX-License-Identifier: GPL-3.0-or-later
#include "sturm.h"

#include "exercise/frm_uebungen.h"
#include "exercise/tafel.h"
#include "shell/hilfe.h"
#include "testumgebung.h"
#include "ui/sprachen.h"
#include "ui/test_drucker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <memory>
#include <random>
#include <set>

namespace rk::sturm {

namespace {

constexpr int kSpurlaenge = 400;

bool istAuswahl(const QString& name)
{
    return name.startsWith(QLatin1String("frmOptionen"));
}

bool istUebung(const QString& name)
{
    return name == QLatin1String("frmUebungen1") || name == QLatin1String("frmUebungen2");
}

// A task as the read-aloud mode says it: "7 mal 8".
const QRegularExpression& aufgabeInWorten()
{
    // In German "7 mal 8"; in every language a number, the sign in words, a
    // number.
    static const QRegularExpression muster(QStringLiteral("^\\d+ (plus|minus|mal|geteilt durch|[^\\d]+) \\d+$"));
    return muster;
}

// Whether the read-aloud mode may ever say `text`.
bool sagbar(const QString& text)
{
    static const QStringList feste{
        uebung::kVorlesenRichtig, uebung::kVorlesenFalsch, uebung::kVorlesenUebungsende, uebung::kFrageFortsetzen,
        uebung::kFrageAbbrechen, QStringLiteral("Addition"), QStringLiteral("Subtraktion"),
        QStringLiteral("Multiplikation"), QStringLiteral("Division"), QStringLiteral("Addition und Subtraktion"),
        QStringLiteral("Multiplikation und Division"), QStringLiteral("Alle Rechenkerne")};
    static const QRegularExpression loesung(QStringLiteral(
        "^Die Aufgabe wurde zum fünften Mal nicht richtig gelöst! Die richtige Lösung ist "
        "\\d+ (plus|minus|mal|geteilt durch) \\d+ gleich \\d+\\. Gut merken!$"));
    return feste.contains(text) || aufgabeInWorten().match(text).hasMatch() || loesung.match(text).hasMatch();
}

class Sturm {
public:
    Sturm(std::uint64_t saat, QString ordner, bool vorlesen)
        : m_zufall(saat), m_saat(saat), m_ordner(std::move(ordner)), m_vorlesen(vorlesen)
    {
        neuesProgramm();
    }

    Ergebnis laufen(long aktionen)
    {
        for (m_ergebnis.aktionen = 0; m_ergebnis.aktionen < aktionen && m_ergebnis.ok; ++m_ergebnis.aktionen) {
            aktion();
            if (m_u->plattform.beendet) {
                pruefeKeineFehlermeldung();
                if (m_ergebnis.ok)
                    neuesProgramm();
                continue;
            }
            pruefen();
        }
        m_ergebnis.spur = m_spur;
        return m_ergebnis;
    }

private:
    // --- random helpers ------------------------------------------------------
    int zahl(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(m_zufall)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_zufall) < p; }
    template <class T> T& eines(QList<T>& liste) { return liste[zahl(static_cast<int>(liste.size()))]; }

    void spur(const QString& text)
    {
        m_spur << text;
        if (m_spur.size() > kSpurlaenge)
            m_spur.removeFirst();
    }

    void verletzt(const QString& was)
    {
        if (!m_ergebnis.ok)
            return;
        m_ergebnis.ok = false;
        m_ergebnis.verletzung = was;
    }

    void neuesProgramm()
    {
        m_u.reset();
        test::aufraeumen();
        // A program starts in German, as on a German desktop.
        ui::deutschEinrichten(*QCoreApplication::instance());
        m_u = std::make_unique<test::Umgebung>(m_vorlesen ? test::Umgebung::Vorlesen::Double
                                                          : test::Umgebung::Vorlesen::Aus);
        m_gepruefteTexte = 0;
        m_verstummtNach = -1;
        m_u->programm.zufall.festlegen(m_saat * 1000003u + static_cast<std::uint64_t>(m_ergebnis.programmlaeufe));
        m_u->plattform.setzeZeit(zahl(86400));
        m_programmstart = m_u->plattform.zeit;
        m_gebaut = 0;
        m_erwarteteF = 0;
        ++m_ergebnis.programmlaeufe;
        spur(QStringLiteral("--- Programmstart"));
        m_u->starten();
    }

    // --- what takes input ----------------------------------------------------
    QList<QWidget*> sichtbareFenster() const
    {
        QList<QWidget*> fenster;
        for (Bildschirm* b : m_u->programm.bildschirme.alleGeladenen())
            if (b->isVisible())
                fenster << b;
        return fenster;
    }

    // The windows that take input: the modal one if there is one, else all.
    QList<QWidget*> eingabeFenster() const
    {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            return {modal};
        return sichtbareFenster();
    }

    template <class W> QList<W*> bedienbare()
    {
        QList<W*> liste;
        for (QWidget* fenster : eingabeFenster())
            for (W* w : fenster->findChildren<W*>())
                if (w->isVisibleTo(fenster) && w->isEnabled())
                    liste << w;
        return liste;
    }

    // --- actions -------------------------------------------------------------
    void aktion()
    {
        // Questions asked during this action are answered at random.
        m_u->plattform.standardAntwort = chance(0.75) ? ui::Antwort::Ja : ui::Antwort::Nein;
        // Now and then the speech engine fails, as a real one may at any time.
        if (m_vorlesen && chance(0.0005)) {
            spur(QStringLiteral("Sprachausgabe fällt aus"));
            m_u->sprecher->fehlschlagen(QStringLiteral("Die Sprachausgabe meldet \u201eSturm\u201c."));
        }
        if (auto* liste = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ausDerListe(*liste);
            test::aufraeumen();
            return;
        }
        const int w = zahl(100);
        if (w < 42)
            klicken();
        else if (w < 50)
            tasten();
        else if (w < 58)
            tippen();
        else if (w < 60)
            hilfetaste();
        else if (w < 62)
            schliessen();
        else if (w < 96)
            zeitVergeht();
        else if (w < 98)
            zeitSpringt();
        else
            uhrStellen();
        test::aufraeumen();
    }

    // A list is open (the languages of the start screen): keys and clicks
    // go to it. The pupil picks an entry, mostly German so that what is
    // read aloud can be checked word for word, or closes the list.
    void ausDerListe(QMenu& liste)
    {
        QList<QAction*> eintraege = liste.actions();
        if (eintraege.isEmpty() || chance(0.3)) {
            spur(QStringLiteral("Liste geschlossen"));
            liste.close();
            return;
        }
        QAction* deutsch = liste.findChild<QAction*>(QStringLiteral("sprache_de"));
        QAction* eintrag = deutsch && chance(0.7) ? deutsch : eines(eintraege);
        spur(QStringLiteral("Liste: %1").arg(eintrag->objectName()));
        liste.close();
        eintrag->trigger();
    }

    void klicken()
    {
        QList<QAbstractButton*> knoepfe = bedienbare<QAbstractButton>();
        if (knoepfe.isEmpty()) {
            spur(QStringLiteral("kein Knopf"));
            return;
        }
        QAbstractButton* knopf = eines(knoepfe);
        // Now and then the pupil goes on (or knows the answer), so that the
        // storm gets through the preparation into practices and protocols.
        if (chance(0.35)) {
            QList<QAbstractButton*> weiter;
            auto& zs = m_u->programm.zustand;
            for (QAbstractButton* k : knoepfe) {
                const QString n = k->objectName();
                const bool richtig = n.startsWith(QLatin1String("cmdErgebnis")) && zs.Aufgabenzeiger >= 1
                                     && zs.Aufgabenzeiger <= 340
                                     && k->text() == zs.Aufgaben(zs.Reihenfolge(zs.Aufgabenzeiger), 1);
                if (richtig || n == QLatin1String("cmdWeiter") || n == QLatin1String("cmdStart")
                    || n.startsWith(QLatin1String("chk")) || n.startsWith(QLatin1String("klassenstufe")))
                    weiter << k;
            }
            if (!weiter.isEmpty())
                knopf = eines(weiter);
        }
        QWidget* fenster = knopf->window();
        const QString fenstername = fenster->objectName();
        const QString name = knopf->objectName();

        // Where the user clicks, whatever lies on top there gets the click
        // (the cover over the large answer pad, for example).
        const QPoint ort = knopf->mapTo(fenster, knopf->rect().center());
        QWidget* ziel = fenster->childAt(ort);
        if (!ziel)
            ziel = fenster;

        // What the program must do with it, predicted independently.
        auto& z = m_u->programm.zustand;
        if (name.startsWith(QLatin1String("cmdErgebnis")) && ziel == knopf && istUebung(fenstername)) {
            const int r = z.Reihenfolge(z.Aufgabenzeiger);
            if (knopf->text() != z.Aufgaben(r, 1))
                ++m_erwarteteF;
        }
        if (name == QLatin1String("cmdSpeichern"))
            m_u->plattform.speicherpfade.push_back(speicherziel());
        if (name == QLatin1String("cmdDrucken")) {
            // Cancelled, printed, or a printer that fails.
            const int art = zahl(3);
            m_u->plattform.drucker = art == 0 ? nullptr
                : ui::testDrucker(std::make_shared<ui::Druckaufzeichnung>(),
                                  art == 2 ? QStringLiteral("Der Drucker ist nicht bereit.") : QString());
        }
        const bool auswahlWeiter = istAuswahl(fenstername) && name == QLatin1String("cmdWeiter");
        // A prepared task list becomes the task list on the practice time
        // screen's Weiter.
        const bool vorbereitetWeiter = fenstername == QLatin1String("frmZeit") && name == QLatin1String("cmdWeiter")
                                       && m_u->programm.vorbereitet;
        const QStringList schwierige = name == QLatin1String("cmdSchwierigeUeben") ? schwierigeZeilen() : QStringList();

        spur(QStringLiteral("klick %1.%2 \"%3\"%4").arg(fenstername, name, knopf->text(),
                                                      ziel == knopf ? QString() : QStringLiteral(" (trifft ") + ziel->objectName() + QLatin1Char(')')));
        QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, ziel->mapFrom(fenster, ort));

        if (!m_u->plattform.beendet
            && ((auswahlWeiter && m_u->programm.bildschirme.geladen(BildschirmId::frmZeit))
                || (vorbereitetWeiter && !m_u->programm.bildschirme.geladen(BildschirmId::frmZeit)))) {
            // A new task list: a new practice begins.
            m_gebaut = m_u->programm.zustand.Aufgabenanzahl;
            m_erwarteteF = 0;
        }
        if (!schwierige.isEmpty() && !m_u->plattform.beendet && m_u->programm.vorbereitet)
            pruefeSchwierigeListe(schwierige);
        if (istUebung(fenstername) && name == QLatin1String("cmdStart"))
            ++m_ergebnis.uebungen;
    }

    QString speicherziel()
    {
        switch (zahl(7)) {
        case 0: return {};                                                   // cancelled
        case 1: return QDir(m_ordner).filePath(QStringLiteral("protokoll.txt"));
        case 2: return QDir(m_ordner).filePath(QStringLiteral("ohne_endung"));
        case 3: return QStringLiteral("/nicht/vorhanden/protokoll.txt");      // no such folder
        case 4: return QStringLiteral("/dev/full");                          // full disk
        case 5: return QDir(m_ordner).filePath(QStringLiteral("schreibgeschuetzt/protokoll.txt"));
        default: return m_ordner;                                            // a folder
        }
    }

    QString zufallstext()
    {
        static const QStringList teile{
            QStringLiteral("Anna"), QStringLiteral("3 a"), QStringLiteral("Jürgen-Özil"), QStringLiteral("ß"),
            QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), QStringLiteral("\u0645\u0631\u062d\u0628\u0627"),
            QStringLiteral("\U0001F600\U0001F98A"), QStringLiteral("\u0663"), QStringLiteral("12abc"),
            QStringLiteral(" 7"), QStringLiteral("-5"), QStringLiteral("+5"), QStringLiteral("05"),
            QStringLiteral("61"), QStringLiteral("60"), QStringLiteral("0"), QStringLiteral("45"),
            QStringLiteral("99999999999999999999999999999999"), QStringLiteral("\t"), QStringLiteral("\x01"),
            QStringLiteral("e\u0301"), QStringLiteral("(F:"), QStringLiteral("F"), QStringLiteral("\u00b7"),
        };
        QString text;
        const int n = 1 + zahl(3);
        for (int i = 0; i < n; ++i)
            text += teile[zahl(static_cast<int>(teile.size()))];
        if (chance(0.03))
            text = text.repeated(200 + zahl(300));
        return text;
    }

    void tippen()
    {
        QList<QLineEdit*> felder = bedienbare<QLineEdit>();
        QList<QPlainTextEdit*> protokolle = bedienbare<QPlainTextEdit>();
        if (felder.isEmpty() && protokolle.isEmpty()) {
            spur(QStringLiteral("kein Textfeld"));
            return;
        }
        QWidget* feld = felder.isEmpty() || (!protokolle.isEmpty() && chance(0.2))
                            ? static_cast<QWidget*>(eines(protokolle))
                            : static_cast<QWidget*>(eines(felder));
        const QString text = zufallstext();
        const int art = zahl(4);
        spur(QStringLiteral("tippe %1.%2 (%3) %4").arg(feld->window()->objectName(), feld->objectName())
                 .arg(art).arg(text.left(40)));
        feld->setFocus();
        if (art == 0) {
            QTest::keyClick(feld, Qt::Key_Backspace);
        } else if (art == 1) {
            // Pasted, line breaks included.
            const QString eingefuegt = text + QStringLiteral("\r\nzweite Zeile");
            if (auto* zeile = qobject_cast<QLineEdit*>(feld))
                zeile->insert(eingefuegt);
            else
                test::tippe(feld, eingefuegt.left(3));
        } else {
            test::tippe(feld, text.left(300));
        }
    }

    // Keys of a typed answer, on whatever window takes input: a digit of the
    // main block or the keypad, Backspace, Escape, Enter. On an exercise
    // screen the pupil now and then types the right result and Enter.
    void tasten()
    {
        QList<QWidget*> fenster = eingabeFenster();
        if (fenster.isEmpty())
            return;
        QWidget* ziel = eines(fenster);
        ziel->activateWindow();
        QApplication::setActiveWindow(ziel);
        auto* uebung = qobject_cast<FrmUebungen*>(ziel);
        auto& z = m_u->programm.zustand;
        QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> tasten;
        if (uebung && !uebung->padGesperrt() && chance(0.35)) {
            const QString ergebnis = z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1);
            tasten << std::pair{Qt::Key_Escape, Qt::NoModifier};
            for (const QChar ziffer : ergebnis)
                tasten << std::pair{static_cast<Qt::Key>(Qt::Key_0 + ziffer.digitValue()), Qt::KeyboardModifiers()};
            tasten << std::pair{Qt::Key_Return, Qt::NoModifier};
        } else {
            static const Qt::Key andere[] = {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter};
            const int w = zahl(14);
            if (w < 10)
                tasten << std::pair{static_cast<Qt::Key>(Qt::Key_0 + w),
                                    chance(0.5) ? Qt::KeypadModifier : Qt::NoModifier};
            else
                tasten << std::pair{andere[w - 10], w == 13 ? Qt::KeypadModifier : Qt::NoModifier};
        }
        for (const auto& [taste, umschalter] : tasten) {
            if (m_u->plattform.beendet || !ziel->isVisible())
                return;
            const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
            // A typed number the pad has, given while the pad takes it,
            // counts as its click would.
            if (uebung && eingabe && !uebung->padGesperrt()) {
                const QString getippt = uebung->eingabe().ziffern();
                const int groesste = uebung::groessteZahl(uebung->art());
                if (!getippt.isEmpty() && getippt.toInt() <= groesste
                    && getippt != z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1))
                    ++m_erwarteteF;
            }
            QWidget* fokus = ziel->focusWidget() ? ziel->focusWidget() : ziel;
            spur(QStringLiteral("Taste %1%2 auf %3.%4")
                     .arg(QKeySequence(taste).toString(), umschalter ? QStringLiteral(" (Block)") : QString(),
                          ziel->objectName(), fokus->objectName()));
            QTest::keyClick(fokus, taste, umschalter);
            test::aufraeumen();
        }
    }

    void hilfetaste()
    {
        QList<QWidget*> fenster = eingabeFenster();
        if (fenster.isEmpty())
            return;
        QWidget* ziel = eines(fenster);
        spur(QStringLiteral("F1 auf %1").arg(ziel->objectName()));
        // The key goes to the active window, as at a real keyboard.
        ziel->activateWindow();
        QApplication::setActiveWindow(ziel);
        QWidget* fokus = ziel->focusWidget() ? ziel->focusWidget() : ziel;
        const qsizetype vorher = m_u->plattform.aufrufeDerArt(QStringLiteral("hilfe")).size();
        QTest::keyClick(fokus, Qt::Key_F1);
        if (m_u->plattform.beendet)
            return;
        const auto hilfe = m_u->plattform.aufrufeDerArt(QStringLiteral("hilfe"));
        const auto* bildschirm = qobject_cast<Bildschirm*>(ziel);
        // In the pupil's language: that language's page.
        const QString thema = bildschirm && !bildschirm->hilfethema().isEmpty()
                                  ? hilfeseite(bildschirm->hilfethema(), ui::aktuelleSprache())
                                  : QString();
        if (thema.isEmpty() && hilfe.size() != vorher)
            verletzt(QStringLiteral("F1 öffnet die Hilfe auf %1, das keine Hilfe hat").arg(ziel->objectName()));
        if (!thema.isEmpty() && (hilfe.size() != vorher + 1 || hilfe.constLast().titel != thema))
            verletzt(QStringLiteral("F1 auf %1 öffnet nicht das Thema %2").arg(ziel->objectName(), thema));
    }

    void schliessen()
    {
        QList<QWidget*> fenster = eingabeFenster();
        if (fenster.isEmpty())
            return;
        QWidget* ziel = eines(fenster);
        const ui::Antwort antwort = chance(0.15) ? ui::Antwort::Ja : ui::Antwort::Nein;
        m_u->plattform.antworten.clear();
        m_u->plattform.antworten.push_back(antwort);
        spur(QStringLiteral("schliessen %1, Antwort %2").arg(ziel->objectName(),
                                                            antwort == ui::Antwort::Ja ? QStringLiteral("Ja") : QStringLiteral("Nein")));
        ziel->close();
        m_u->plattform.antworten.clear();
    }

    void zeitVergeht()
    {
        static const double schritte[] = {0.05, 0.05, 0.5, 0.5, 1.0, 2.0, 3.0, 10.0, 60.0, 400.0};
        const double s = schritte[zahl(static_cast<int>(std::size(schritte)))];
        spur(QStringLiteral("warte %1 s").arg(s));
        m_u->plattform.laufen(s);
    }

    // Up to four hours pass at once, with no timer ticking in between.
    void zeitSpringt()
    {
        const double s = zahl(4 * 3600);
        spur(QStringLiteral("Zeit +%1 s").arg(s));
        m_u->plattform.vorstellen(s);
    }

    // The system clock is set: to a few seconds before midnight, or back or on
    // by up to four hours. No time passes: the times of a practice must not
    // notice (see pruefeZeiten).
    void uhrStellen()
    {
        auto& plattform = m_u->plattform;
        const double s = chance(0.5) ? 86400.0 - plattform.tageszeit - zahl(5) : zahl(8 * 3600 + 1) - 4 * 3600;
        spur(QStringLiteral("Uhr gestellt %1 s").arg(s));
        plattform.uhrStellen(s);
    }

    // The tasks of the protocol lines that were difficult (a failed attempt
    // or an answer after more than 3 seconds), found independently.
    QStringList schwierigeZeilen() const
    {
        static const QRegularExpression langsam(QStringLiteral("\\(([4-9]|\\d\\d+)s\\)"));
        QStringList aufgaben;
        const auto& z = m_u->programm.zustand;
        for (int r = 1; r <= z.Aufgabenanzahl && r <= 340; ++r) {
            const QString& zeile = z.Protokoll(r);
            if (zeile.contains(QLatin1Char('F')) || zeile.contains(langsam))
                aufgaben << z.Aufgaben(r, 0);
        }
        return aufgaben;
    }

    // --- invariants ----------------------------------------------------------
    // The list to practise holds every difficult task once, filled up to 10
    // with other tasks of the practice.
    void pruefeSchwierigeListe(const QStringList& schwierige)
    {
        QStringList liste;
        for (const auto& aufgabe : m_u->programm.vorbereitet->aufgaben)
            liste << aufgabe.aufgabe;
        for (const QString& aufgabe : schwierige)
            if (liste.count(aufgabe) != 1)
                verletzt(QStringLiteral("schwierige Aufgabe %1 nicht genau einmal in der Liste: %2")
                             .arg(aufgabe, liste.join(QStringLiteral(", "))));
        if (liste.size() < schwierige.size() || (liste.size() > schwierige.size() && liste.size() > 10))
            verletzt(QStringLiteral("Liste mit %1 Aufgaben für %2 schwierige").arg(liste.size()).arg(schwierige.size()));
    }

    void pruefeKeineFehlermeldung()
    {
        for (const auto& a : m_u->plattform.aufrufe)
            if (a.art == QLatin1String("meldung") && a.titel == QLatin1String("Fehlermeldung"))
                verletzt(QStringLiteral("Fehlerfalle ausgelöst: ") + a.text);
    }

    void pruefen()
    {
        pruefeKeineFehlermeldung();
        auto& z = m_u->programm.zustand;
        const int n = z.Aufgabenanzahl;
        if (n < 0 || n > 340)
            verletzt(QStringLiteral("Aufgabenanzahl %1").arg(n));
        if (m_gebaut > 0) {
            std::set<int> gesehen;
            for (int c = 1; c <= m_gebaut; ++c) {
                const int r = z.Reihenfolge(c);
                if (r < 1 || r > m_gebaut || !gesehen.insert(r).second) {
                    verletzt(QStringLiteral("Reihenfolge ist keine Permutation (Position %1: %2)").arg(c).arg(r));
                    break;
                }
            }
            int f = 0;
            for (int i = 1; i <= 340; ++i) {
                const QString& zeile = z.Protokoll(i);
                if (i <= m_gebaut) {
                    if (!zeile.startsWith(z.Aufgaben(i, 0) + QStringLiteral(" = ") + z.Aufgaben(i, 1)) || z.Aufgaben(i, 0).isEmpty())
                        verletzt(QStringLiteral("Protokollzeile %1 beginnt nicht mit ihrer Aufgabe: %2").arg(i).arg(zeile));
                    f += static_cast<int>(zeile.count(QLatin1Char('F')));
                    pruefeAntwortzeiten(zeile);
                } else if (!zeile.isEmpty() || !z.Aufgaben(i, 0).isEmpty()) {
                    verletzt(QStringLiteral("Zeile %1 über der Aufgabenliste ist nicht leer").arg(i));
                }
            }
            if (f != m_erwarteteF)
                verletzt(QStringLiteral("%1 F im Protokoll, aber %2 Fehlversuche gemacht").arg(f).arg(m_erwarteteF));
        }
        pruefeZeiten();
        pruefeVorlesen();
        pruefeBildschirme();
    }

    // What the read-aloud mode said: only what the program has to say; the
    // task on the board as the last task said; the end of the practice as the
    // protocol appears; after a failure of the engine one message, then
    // nothing more.
    void pruefeVorlesen()
    {
        if (!m_vorlesen)
            return;
        const QStringList& gesagt = m_u->sprecher->gesagt;
        // The texts are checked in German, the language they are written in.
        for (; m_gepruefteTexte < gesagt.size(); ++m_gepruefteTexte)
            if (ui::aktuelleSprache() == ui::kDeutsch && !sagbar(gesagt.at(m_gepruefteTexte)))
                verletzt(QStringLiteral("Vorgelesen: \u201e%1\u201c").arg(gesagt.at(m_gepruefteTexte)));
        // The title in the language of the moment it was shown.
        m_vorlesetitel.insert(ui::titelVorlesen());
        const auto zaehlen = [this] {
            int n = 0;
            for (const auto& a : m_u->plattform.aufrufeDerArt(QStringLiteral("meldung")))
                n += m_vorlesetitel.contains(a.titel) ? 1 : 0;
            return n;
        };
        // While a practice runs, the message waits for its end; it comes
        // once the next screen is up.
        bool uebungOffen = false;
        for (Bildschirm* b : m_u->programm.bildschirme.alleGeladenen())
            uebungOffen = uebungOffen || qobject_cast<FrmUebungen*>(b) != nullptr;
        const bool stumm = m_u->vorleser->stumm();
        int meldungen = zaehlen();
        if (stumm && meldungen == 0 && !uebungOffen) {
            QCoreApplication::processEvents();
            meldungen = zaehlen();
        }
        if (meldungen > 1 || (!stumm && meldungen != 0) || (stumm && meldungen == 0 && !uebungOffen))
            verletzt(QStringLiteral("%1 Meldungen zum Vorlesen").arg(meldungen));
        if (m_u->vorleser->stumm()) {
            if (m_verstummtNach < 0)
                m_verstummtNach = gesagt.size();
            if (gesagt.size() > m_verstummtNach)
                verletzt(QStringLiteral("Nach dem Ausfall vorgelesen: ") + gesagt.constLast());
            return;
        }
        for (Bildschirm* b : m_u->programm.bildschirme.alleGeladenen()) {
            auto* uebung = qobject_cast<FrmUebungen*>(b);
            if (!uebung || !uebung->isVisible() || uebung->cmdStart->isVisible() || uebung->padGesperrt())
                continue;
            QString letzteAufgabe;
            for (auto it = gesagt.crbegin(); it != gesagt.crend() && letzteAufgabe.isEmpty(); ++it)
                if (aufgabeInWorten().match(*it).hasMatch())
                    letzteAufgabe = *it;
            if (letzteAufgabe != uebung::aufgabeInWorten(uebung->ablauf().aufgabe()))
                verletzt(QStringLiteral("An der Tafel steht %1, zuletzt vorgelesen \u201e%2\u201c")
                             .arg(uebung->tafel->lblAufgabe->text(), letzteAufgabe));
        }
        const bool protokoll = m_u->sichtbar(BildschirmId::frmAuswertung);
        const QString ende = uebung::inSchuelersprache(uebung::kVorlesenUebungsende);
        if (protokoll && !m_imProtokoll && (gesagt.isEmpty() || gesagt.constLast() != ende))
            verletzt(QStringLiteral("Das Protokoll erscheint, das Ende der Übung wurde nicht vorgelesen"));
    }

    // Seconds that passed since the program started.
    double laufzeit() const { return m_u->plattform.zeit - m_programmstart; }

    // The practice time counts the time that passed: never less than none,
    // never more than the program has run.
    void pruefeZeiten()
    {
        const auto& z = m_u->programm.zustand;
        const double uebungszeit = static_cast<double>(z.Zeitstempel) - static_cast<double>(z.Startzeit);
        if (uebungszeit < 0 || uebungszeit > laufzeit() + 1)
            verletzt(QStringLiteral("Übungszeit %1 s nach %2 s Laufzeit").arg(uebungszeit).arg(laufzeit()));
    }

    // No answer took less than no time or longer than the program has run
    // (one second more for counting from the whole second).
    void pruefeAntwortzeiten(const QString& zeile)
    {
        if (!zeile.contains(QLatin1Char('(')))
            return;
        static const QRegularExpression antwortzeit(QStringLiteral("(-?\\d+)s\\)"));
        for (const auto& treffer : antwortzeit.globalMatch(zeile)) {
            const double sekunden = treffer.captured(1).toDouble();
            if (sekunden < 0 || sekunden > laufzeit() + 1) {
                verletzt(QStringLiteral("Antwortzeit nach %1 s Laufzeit: %2").arg(laufzeit()).arg(zeile));
                return;
            }
        }
    }

    void pruefeBildschirme()
    {
        QStringList sichtbar;
        int modal = 0;
        for (QWidget* w : sichtbareFenster()) {
            sichtbar << w->objectName();
            if (w->windowModality() != Qt::NonModal)
                ++modal;
        }
        const auto hat = [&](const char* n) { return sichtbar.contains(QLatin1String(n)); };
        const bool uebung = hat("frmUebungen1") || hat("frmUebungen2");
        bool passt = false;
        if (uebung) {
            passt = sichtbar.size() == 1 || (sichtbar.size() == 2 && hat("frmErgebnisInfo"));
        } else if (hat("frmAuswertung")) {
            passt = sichtbar.size() == 1;
            if (!m_imProtokoll)
                ++m_ergebnis.protokolle;
        } else if (hat("frmStart")) {
            // Preparation: the start screen, at most one modal screen over it.
            passt = sichtbar.size() <= 2 && modal == sichtbar.size() - 1;
        } else if (hat("frmZeit")) {
            // The practice time of the difficult tasks, the protocol hidden.
            passt = sichtbar.size() == 1 && modal == 1 && m_u->programm.vorbereitet;
        }
        m_imProtokoll = hat("frmAuswertung");
        if (!passt)
            verletzt(QStringLiteral("sichtbare Bildschirme passen zu keiner Phase: ") + sichtbar.join(QStringLiteral(", ")));
        // Exactly one screen takes input.
        const int eingabe = modal > 0 ? 1 : static_cast<int>(sichtbar.size());
        if (eingabe != 1 || modal > 1)
            verletzt(QStringLiteral("%1 Bildschirme nehmen Eingaben an: %2").arg(eingabe).arg(sichtbar.join(QStringLiteral(", "))));
    }

    std::mt19937_64 m_zufall;
    std::uint64_t m_saat;
    QString m_ordner;
    std::unique_ptr<test::Umgebung> m_u;
    QStringList m_spur;
    Ergebnis m_ergebnis;
    double m_programmstart = 0; // timer reading at the program start
    int m_gebaut = 0;
    int m_erwarteteF = 0;
    bool m_imProtokoll = false;
    bool m_vorlesen;
    QSet<QString> m_vorlesetitel;     // the title of the read-aloud messages in each language met
    qsizetype m_gepruefteTexte = 0;  // of the texts said in this program run
    qsizetype m_verstummtNach = -1;  // texts said when the read-aloud mode fell silent
};

} // namespace

Ergebnis laufen(std::uint64_t saat, long aktionen, const QString& ordner, bool vorlesen)
{
    QDir(ordner).mkpath(QStringLiteral("schreibgeschuetzt"));
    QFile::setPermissions(QDir(ordner).filePath(QStringLiteral("schreibgeschuetzt")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Sturm sturm(saat, ordner, vorlesen);
    return sturm.laufen(aktionen);
}

} // namespace rk::sturm
