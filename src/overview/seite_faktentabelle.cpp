// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/seite_faktentabelle.h"

#include "overview/seite_tabelle.h"
#include "overview/tabellen.h"
#include "overview/tabellenmodell.h"
#include "ui/optionsgruppe.h"
#include "ui/steuerelemente.h"
#include "ui/zugangsrolle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace rk::uebersicht {

namespace {

// The tab order: tab index n stands for kZeichen[n]; anzeigen and tabelleZeigen depend on this.
constexpr std::array kZeichen{Rechenzeichen::Plus, Rechenzeichen::Minus, Rechenzeichen::Mal, Rechenzeichen::Durch};

// The fact a cell stands for, met or not: "56 : 8" and "7" in row 8,
// column 7 of the division table.
std::pair<QString, QString> fakt(const Faktentabelle& t, int zeile, int spalte)
{
    // zeilen and spalten map a row or column index to the number it shows.
    const int z = t.zeilen.at(zeile);
    const int s = t.spalten.at(spalte);
    const QChar zeichen = protokollformat::zeichenText(t.zeichen);
    auto aufgabe = [zeichen](int a, int b) { return QStringLiteral("%1 %2 %3").arg(a).arg(zeichen).arg(b); };
    switch (t.zeichen) {
    case Rechenzeichen::Plus:
        // The column comes first: row 3, column 5 gives "5 + 3" and "8".
        return {aufgabe(s, z), QString::number(s + z)};
    case Rechenzeichen::Minus:
        // The column holds the result: row 3, column 5 gives the task 8 minus 3 and the answer
        // "5".
        return {aufgabe(s + z, z), QString::number(s)};
    case Rechenzeichen::Mal:
        // Row 8, column 7 gives 7 times 8 and "56".
        return {aufgabe(s, z), QString::number(s * z)};
    case Rechenzeichen::Durch:
        // Division is built back from the product: row 8, column 7 gives "56 : 8" and "7".
        return {aufgabe(s * z, z), QString::number(s)};
    }
    // Reached only by a sign outside the four cases; it gives an empty task and an empty result.
    return {};
}

QString faktText(const Faktentabelle& t, int zeile, int spalte)
{
    const auto [aufgabe, ergebnis] = fakt(t, zeile, spalte);
    return protokollformat::aufgabenzeile(aufgabe, ergebnis);
}

// The chosen cell keeps its colour and gets a dark frame.
class Zellenmaler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The selection and focus states are cleared so that the base paint keeps the cell's own
        // colour instead of the selection highlight.
        QStyleOptionViewItem ohneAuswahl(option);
        ohneAuswahl.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(maler, ohneAuswahl, index);
        if (option.state & QStyle::State_Selected) {
            maler->save();
            maler->setPen(QPen(QColor(32, 32, 32), 3));
            maler->setBrush(Qt::NoBrush);
            // A 3-pixel pen sits centred on the outline; the 1.5-pixel inset keeps the whole frame
            // inside the cell.
            maler->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
            maler->restore();
        }
    }
};

QString legendenText(Einfaerbung einfaerbung)
{
    // Each colour box with its words: one unit a line never breaks, joined
    // by no-break spaces.
    auto feld = [](const QColor& farbe, const QString& worte) {
        // Four no-break spaces on a coloured background make the colour box; the blanks in the
        // words become no-break spaces as well, so a box never wraps away from its caption.
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;").arg(farbe.name())
               + QString(worte).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    };
    const QString grau = feld(nichtGerechnetFarbe(), QStringLiteral("grau: noch von niemandem gerechnet"));
    // Each colouring has its own legend: the Sicher colours at 100, 50 and 0 percent, the
    // error-rate colours at 0, 25 and 50 percent, and grey in both.
    if (einfaerbung == Einfaerbung::Sicher)
        return QStringLiteral("Farbe nach den Schülern, bei denen die Aufgabe sicher ist (ohne Fehlversuch und jedes Mal "
                              "in höchstens 3 Sekunden gelöst, in den letzten beiden Protokollen mit ihr): "
                              "%1 &nbsp; %2 &nbsp; %3 &nbsp; %4")
            .arg(feld(sicherFarbe(100), QStringLiteral("grün: bei allen")),
                 feld(sicherFarbe(50), QStringLiteral("gelb: bei der Hälfte")),
                 feld(sicherFarbe(0), QStringLiteral("rot: bei keinem")), grau);
    return QStringLiteral("Farbe der Fehlerquote: %1 &nbsp; %2 &nbsp; %3 &nbsp; %4")
        .arg(feld(quotenfarbe(0), QStringLiteral("grün: keine Fehler")),
             feld(quotenfarbe(25), QStringLiteral("gelb: ein Viertel falsch")),
             feld(quotenfarbe(50), QStringLiteral("rot: die Hälfte und mehr falsch")), grau);
}

QString antwortenText(int anzahl)
{
    return anzahlText(anzahl, QStringLiteral("Antwort"), QStringLiteral("Antworten"));
}

QString fehlversucheText(int anzahl)
{
    return anzahlText(anzahl, QStringLiteral("Fehlversuch"), QStringLiteral("Fehlversuche"));
}

QString schuelerText(int anzahl)
{
    // The dative "Schülern" fits its use after "von" in "sicher bei 3 von 5 Schülern".
    return QString::number(anzahl) + (anzahl == 1 ? QStringLiteral(" Schüler") : QStringLiteral(" Schülern"));
}

} // namespace

QString zellenbeschreibung(const Klassenuebersicht& u, const Faktentabelle& t, int zeile, int spalte,
                           Einfaerbung einfaerbung)
{
    // A negative index means no pupil met this fact; otherwise it is an index into u.aufgaben.
    const int i = t.zelle(zeile, spalte);
    if (i < 0)
        return faktText(t, zeile, spalte) + QStringLiteral(": von niemandem gerechnet, grau");
    const Aufgabenstatistik& a = u.aufgaben.at(i);
    // With Sicher, the text gives how many of the pupils who met the task have it sitting;
    // otherwise it gives answers, failed attempts and the error rate, each with the colour name.
    if (einfaerbung == Einfaerbung::Sicher)
        return QStringLiteral("%1: sicher bei %2 von %3, %4")
            .arg(protokollformat::aufgabenzeile(a.aufgabe, a.ergebnis))
            .arg(a.sicherBei)
            .arg(schuelerText(a.schuelerGetroffen), sicherFarbeName(a.anteilSicher()));
    return QStringLiteral("%1: %2, %3, Fehlerquote %4 %, %5")
        .arg(protokollformat::aufgabenzeile(a.aufgabe, a.ergebnis), antwortenText(a.antworten),
             fehlversucheText(a.fehlversuche), dezimal(a.fehlerquote()), quotenfarbeName(a.fehlerquote()));
}

SeiteFaktentabelle::SeiteFaktentabelle(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("seiteFaktentabelle"));
    // The tabs are added in kZeichen order, so the tab index selects the sign.
    m_rechenart = ui::benannt(new QTabBar(this), QStringLiteral("tabRechenart"), QStringLiteral("Rechenart"));
    for (Rechenzeichen z : kZeichen)
        m_rechenart->addTab(rechenartName(z));
    m_rechenart->setExpanding(false);

    // What the cells are coloured by: two options, worked with the arrow keys.
    auto* farbrahmen = ui::benannt(new ui::Gruppenrahmen(this), QStringLiteral("fraFarbe"), QStringLiteral("Farbe nach"));
    auto* farbeBeschriftung = ui::benannt(new ui::Beschriftung(QStringLiteral("Farbe nach:"), farbrahmen), QStringLiteral("lblFarbe"));
    m_nachFehlerquote = ui::benannt(new QRadioButton(QStringLiteral("&Fehlerquote"), farbrahmen),
                                    QStringLiteral("optFehlerquote"));
    m_nachSicher = ui::benannt(new QRadioButton(QStringLiteral("S&icher"), farbrahmen), QStringLiteral("optSicher"));
    // Fehlerquote starts checked, which matches the legend set up at 1017 and einfaerbung().
    m_nachFehlerquote->setChecked(true);
    m_farbe = new QButtonGroup(this);
    // The button ids are the Einfaerbung values, so farbeGewaehlt gets the colouring as its id.
    m_farbe->addButton(m_nachFehlerquote, static_cast<int>(Einfaerbung::Fehlerquote));
    m_farbe->addButton(m_nachSicher, static_cast<int>(Einfaerbung::Sicher));
    ui::optionsgruppe(m_farbe);
    auto* farbLayout = new QHBoxLayout(farbrahmen);
    farbLayout->setContentsMargins(0, 0, 0, 0);
    farbLayout->addWidget(farbeBeschriftung);
    farbLayout->addWidget(m_nachFehlerquote);
    farbLayout->addWidget(m_nachSicher);

    m_tabelle = ui::benannt(new QTableView(this), QStringLiteral("tblFaktentabelle"), QStringLiteral("Tafel"));
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With tab-key navigation off, Tab leaves the table instead of moving from cell to cell.
    m_tabelle->setTabKeyNavigation(false);
    m_tabelle->setWordWrap(true);
    // Fixed cells of 70 by 42 pixels hold the two lines of each cell: the task and its figure.
    m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabelle->horizontalHeader()->setDefaultSectionSize(70);
    m_tabelle->verticalHeader()->setDefaultSectionSize(42);
    m_tabelle->horizontalHeader()->setHighlightSections(false);
    m_tabelle->setItemDelegate(new Zellenmaler(m_tabelle));
    m_modell = new Tabellenmodell(this);
    m_tabelle->setModel(m_modell);

    // The legend's colour boxes are markup the page builds itself.
    m_legende = ui::benannt(new QLabel(this), QStringLiteral("lblLegende"));
    m_legende->setTextFormat(Qt::RichText);
    m_legende->setText(legendenText(Einfaerbung::Fehlerquote));
    m_legende->setWordWrap(true);
    m_ausserhalb = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAusserhalb"));
    m_ausserhalb->setWordWrap(true);
    m_aufgabe = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAufgabe"));
    m_aufgabe->setWordWrap(true);
    m_aufgabe->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));
    m_schueler = ui::benannt(new QListWidget(this), QStringLiteral("lstSchueler"),
                             QStringLiteral("Schüler mit Fehlversuch bei dieser Aufgabe"));
    m_schueler->setWordWrap(true);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(m_aufgabe);
    rechts->addWidget(m_schueler, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_tabelle, 3);
    mitte->addLayout(rechts, 1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(m_rechenart);
    oben->addStretch(1);
    oben->addWidget(farbrahmen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(mitte, 1);
    layout->addWidget(m_ausserhalb);
    layout->addWidget(m_legende);

    connect(m_rechenart, &QTabBar::currentChanged, this, &SeiteFaktentabelle::rechenartGewaehlt);
    // Toggled, not clicked: a screen reader's action chooses as a click does.
    connect(m_farbe, &QButtonGroup::idToggled, this, &SeiteFaktentabelle::farbeGewaehlt);
    // The selection model exists only once the model is set at 1012, so this connection must come
    // after it; currentChanged fires for keyboard moves too.
    connect(m_tabelle->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SeiteFaktentabelle::feldGewaehlt);
}

void SeiteFaktentabelle::anzeigen(std::shared_ptr<const Klassenuebersicht> uebersicht)
{
    // The shared pointer keeps the overview alive for the column lambdas, which hold their own
    // copy of it.
    m_u = std::move(uebersicht);
    auto geuebt = [this](Rechenzeichen zeichen) {
        return std::any_of(m_u->aufgaben.cbegin(), m_u->aufgaben.cend(),
                           [zeichen](const Aufgabenstatistik& a) { return a.zeichen == zeichen; });
    };
    // currentIndex is -1 when no tab is current; this clamps it to the first sign.
    const int jetzt = std::max(m_rechenart->currentIndex(), 0);
    // If the shown sign was never practised, the page moves to the first practised sign, or to the
    // first tab if none was.
    if (!geuebt(kZeichen.at(static_cast<std::size_t>(jetzt)))) {
        const auto erste = std::find_if(kZeichen.cbegin(), kZeichen.cend(), geuebt);
        const QSignalBlocker sperre(m_rechenart);
        m_rechenart->setCurrentIndex(erste == kZeichen.cend() ? 0 : static_cast<int>(erste - kZeichen.cbegin()));
    }
    tabelleZeigen();
}

void SeiteFaktentabelle::rechenartGewaehlt(int)
{
    tabelleZeigen();
}

void SeiteFaktentabelle::farbeGewaehlt(int, bool gewaehlt)
{
    // idToggled fires for the button that is switched off as well; only the newly checked one
    // rebuilds.
    if (!gewaehlt)
        return;
    m_legende->setText(legendenText(einfaerbung()));
    // The chosen cell stays chosen.
    const QModelIndex vorher = m_tabelle->currentIndex();
    tabelleZeigen();
    if (vorher.isValid())
        m_tabelle->setCurrentIndex(m_modell->index(vorher.row(), vorher.column()));
}

Einfaerbung SeiteFaktentabelle::einfaerbung() const
{
    return m_nachSicher->isChecked() ? Einfaerbung::Sicher : Einfaerbung::Fehlerquote;
}

void SeiteFaktentabelle::tabelleZeigen()
{
    if (!m_u)
        return;
    // The lambdas below capture u and t by value, so the model's data stays valid even when m_u or
    // m_fakten is replaced later.
    const std::shared_ptr<const Klassenuebersicht> u = m_u;
    const auto t = std::make_shared<const Faktentabelle>(
        faktentabelleErstellen(*u, kZeichen.at(static_cast<std::size_t>(std::max(m_rechenart->currentIndex(), 0)))));
    // Kept for feldGewaehlt, which maps the model's row and column back to a task through the same
    // table.
    m_fakten = t;
    const Einfaerbung farbe = einfaerbung();
    // The colouring is captured when the columns are built, so a change of colouring has to
    // rebuild the table, as farbeGewaehlt does.
    const bool sicher = farbe == Einfaerbung::Sicher;
    QList<Spalte> spalten;
    for (int s = 0; s < t->spalten.size(); ++s) {
        Spalte spalte(t->spaltenkopf(s), [t, u, s, sicher](int z) {
            const int i = t->zelle(z, s);
            if (i < 0)
                return fakt(*t, z, s).first + QStringLiteral("\n–");
            const Aufgabenstatistik& a = u->aufgaben.at(i);
            return a.aufgabe + QLatin1Char('\n')
                   + (sicher ? sicherBeiText(a) : dezimal(a.fehlerquote()) + QStringLiteral(" %"));
        }, Qt::AlignHCenter);
        spalte.hintergrund = [t, u, s, sicher](int z) {
            const int i = t->zelle(z, s);
            if (i < 0)
                return nichtGerechnetFarbe();
            return sicher ? sicherFarbe(u->aufgaben.at(i).anteilSicher()) : quotenfarbe(u->aufgaben.at(i).fehlerquote());
        };
        spalte.vorlesen = [t, u, s, farbe](int z) { return zellenbeschreibung(*u, *t, z, s, farbe); };
        // The tooltip and the screen reader text are the same description from zellenbeschreibung.
        spalte.tipp = spalte.vorlesen;
        spalten.append(spalte);
    }
    m_modell->setzen(static_cast<int>(t->zeilen.size()), spalten, [t](int z) { return t->zeilenkopf(z); });

    // ausserhalb holds indices into u->aufgaben of tasks of this sign that have no cell; they are
    // listed below the table and the label is hidden when there are none.
    m_ausserhalb->setVisible(!t->ausserhalb.isEmpty());
    if (!t->ausserhalb.isEmpty()) {
        QStringList aufgaben;
        for (int i : t->ausserhalb)
            aufgaben << protokollformat::aufgabenzeile(u->aufgaben.at(i).aufgabe, u->aufgaben.at(i).ergebnis);
        m_ausserhalb->setText(QStringLiteral("Nicht in der Tafel (siehe „Aufgaben“): ") + aufgaben.join(QStringLiteral(", ")));
    }
    // Placeholder text until a cell becomes current; feldGewaehlt replaces it.
    m_aufgabe->setText(QStringLiteral("Wählen Sie ein Feld der Tafel."));
    m_schueler->setAccessibleName(sicher ? QStringLiteral("Schüler, bei denen diese Aufgabe noch nicht sicher ist")
                                         : QStringLiteral("Schüler mit Fehlversuch bei dieser Aufgabe"));
    m_schueler->clear();
    // Making (0, 0) current fills the detail side through feldGewaehlt; on an empty model the
    // index is invalid and the detail side stays empty.
    m_tabelle->setCurrentIndex(m_modell->index(0, 0));
}

void SeiteFaktentabelle::feldGewaehlt(const QModelIndex& aktuell)
{
    // Cleared first, so every early return leaves an empty list.
    m_schueler->clear();
    if (!m_u || !m_fakten || !aktuell.isValid())
        return;
    // The model's row and column are the fact table's own, so zelle maps them straight to a task
    // index.
    const int i = m_fakten->zelle(aktuell.row(), aktuell.column());
    if (i < 0) {
        m_aufgabe->setText(faktText(*m_fakten, aktuell.row(), aktuell.column())
                           + QStringLiteral("\nvon niemandem gerechnet"));
        return;
    }
    const Aufgabenstatistik& a = m_u->aufgaben.at(i);
    if (einfaerbung() == Einfaerbung::Sicher) {
        m_aufgabe->setText(QStringLiteral("%1\nsicher bei %2 von %3")
                               .arg(protokollformat::aufgabenzeile(a.aufgabe, a.ergebnis))
                               .arg(a.sicherBei)
                               .arg(schuelerText(a.schuelerGetroffen)));
        // The pupils listed are those whose own task map holds this task index but for whom it is
        // not sicher, each with the failed attempts and longest answer of their latest protocols.
        for (int s = 0; s < m_u->schueler.size(); ++s) {
            const auto eigen = m_u->schueler.at(s).aufgaben.constFind(i);
            if (eigen == m_u->schueler.at(s).aufgaben.cend() || eigen->sicher())
                continue;
            const int fehler = eigen->fehlversucheZuletzt();
            m_schueler->addItem(QStringLiteral("%1: %2, längste Antwort %3 s")
                                    .arg(m_u->schueler.at(s).anzeige(), fehlversucheText(fehler))
                                    .arg(eigen->laengsteAntwortZuletzt()));
        }
        // When every pupil who met the task has it sitting, no name was added above, so this line
        // says so instead.
        if (a.sicherBei == a.schuelerGetroffen)
            m_schueler->addItem(QStringLiteral("Bei allen sitzt diese Aufgabe."));
        return;
    }
    m_aufgabe->setText(QStringLiteral("%1\n%2, %3 (%4 %)")
                           .arg(protokollformat::aufgabenzeile(a.aufgabe, a.ergebnis), antwortenText(a.antworten),
                                fehlversucheText(a.fehlversuche), dezimal(a.fehlerquote())));
    // schuelerMitFehlversuch holds pupil indices; each pupil's own entry for task i gives their
    // number of failed attempts.
    for (int s : a.schuelerMitFehlversuch) {
        const int fehler = m_u->schueler.at(s).aufgaben.value(i).fehlversuche;
        m_schueler->addItem(QStringLiteral("%1: %2").arg(m_u->schueler.at(s).anzeige(), fehlversucheText(fehler)));
    }
    if (a.schuelerMitFehlversuch.isEmpty())
        m_schueler->addItem(QStringLiteral("Niemand hat sich hier verrechnet."));
}

} // namespace rk::uebersicht
