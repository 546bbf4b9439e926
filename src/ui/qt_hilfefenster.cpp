// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_hilfefenster.h"

#include "ui/sprachen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <QtHelp/QHelpContentModel>
#include <QtHelp/QHelpEngine>

namespace rk::ui {

namespace {

// Namespace and virtual folder of FENOR_Hilfe.qhp; the namespace is taken from the
// collection when it is there.
const QString kNamensraum = QStringLiteral("de.fenor.rechenkerne");
const QString kOrdner = QStringLiteral("doc");
const QString kStartseite = QStringLiteral("index.htm");

// The page the help opens on in the pupil's language: German's start page,
// else the language's own page.
QString startseite()
{
    const QString sprache = aktuelleSprache();
    return sprache == kDeutsch ? kStartseite : QStringLiteral("sprachen/hilfe_%1.htm").arg(sprache);
}

// Whether a part of the contents is in the pupil's language: the language's
// page, or for German every part that is no language's page.
bool inDerSprache(const QUrl& teil)
{
    const QString pfad = teil.path();
    const QString sprache = aktuelleSprache();
    if (sprache == kDeutsch)
        return !pfad.contains(QLatin1String("/sprachen/"));
    return pfad.endsWith(QStringLiteral("/sprachen/hilfe_%1.htm").arg(sprache));
}

// Shows the pages of the help: every qthelp:// address, the page itself as well as
// its stylesheet and pictures, is read from the help engine. Nothing outside the
// help is loaded.
class HilfeBrowser final : public QTextBrowser {
public:
    explicit HilfeBrowser(QWidget* eltern) : QTextBrowser(eltern) {}

    void setzeEngine(QHelpEngineCore* engine) { m_engine = engine; }

    QVariant loadResource(int type, const QUrl& name) override
    {
        (void)type;
        QUrl url = name;
        if (url.isRelative())
            url = source().resolved(url);
        if (url.scheme() != QLatin1String("qthelp") || !m_engine)
            return QByteArray();
        return m_engine->fileData(url);
    }

private:
    QPointer<QHelpEngineCore> m_engine;
};

class HilfeFenster final : public QWidget {
public:
    explicit HilfeFenster(const QString& qchPfad);

    QString qchPfad() const { return m_qchPfad; }
    QUrl aktuelleUrl() const { return m_browser->source(); }

    // Shows the topic and brings the window to the front.
    void zeigeThema(const QString& thema);

protected:
    bool event(QEvent* ereignis) override;

private:
    void texteSetzen();
    void engineEinrichten();
    QUrl urlFuer(const QString& thema) const;
    void gehe(const QUrl& url);
    void inhaltMarkieren(const QUrl& url);
    void inhaltGewaehlt(const QModelIndex& index);
    void ueberModalemFensterBedienbar();
    QModelIndex suche(const QModelIndex& eltern, const QUrl& url, bool mitAnker) const;

    QString m_qchPfad;
    QString m_namensraum = kNamensraum;
    QHelpEngine* m_engine = nullptr;
    HilfeBrowser* m_browser = nullptr;
    QTreeView* m_inhalt = nullptr;
    QPushButton* m_zurueck = nullptr;
    QPushButton* m_vor = nullptr;
    QPushButton* m_startseite = nullptr;
};

QPointer<HilfeFenster> g_fenster;

HilfeFenster::HilfeFenster(const QString& qchPfad)
    : QWidget(nullptr, Qt::Window)
    , m_qchPfad(qchPfad)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The help window alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Scaled up for a projector, the window keeps within the screen.
    QSize groesse(1000, 680);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size());
    resize(groesse);

    m_zurueck = new QPushButton(this);
    m_zurueck->setObjectName(QStringLiteral("cmdHilfeZurueck"));
    m_zurueck->setEnabled(false);

    m_vor = new QPushButton(this);
    m_vor->setObjectName(QStringLiteral("cmdHilfeVor"));
    m_vor->setEnabled(false);

    m_startseite = new QPushButton(this);
    m_startseite->setObjectName(QStringLiteral("cmdHilfeStartseite"));

    m_inhalt = new QTreeView(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    m_inhalt->setHeaderHidden(true);
    m_inhalt->setUniformRowHeights(true);
    m_inhalt->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_browser = new HilfeBrowser(this);
    // A page written from right to left says so itself (dir="rtl"); a text
    // view mirrored as well lays its lines out wider than it is.
    m_browser->setLayoutDirection(Qt::LeftToRight);
    m_browser->setObjectName(QStringLiteral("Hilfetext"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_zurueck);
    knoepfe->addWidget(m_vor);
    knoepfe->addWidget(m_startseite);
    knoepfe->addStretch(1);

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(m_inhalt);
    teiler->addWidget(m_browser);
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({250, 750});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(teiler, 1);

    connect(m_zurueck, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_vor, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_startseite, &QPushButton::clicked, this, [this] { gehe(urlFuer(QString())); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_zurueck, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_vor, &QWidget::setEnabled);
    // The browser tells the new address before source() returns it: the
    // address of the signal is the one to mark.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HilfeFenster::inhaltMarkieren);

    auto* kurzZurueck = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(kurzZurueck, &QShortcut::activated, m_zurueck, &QPushButton::click);
    auto* kurzVor = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(kurzVor, &QShortcut::activated, m_vor, &QPushButton::click);
    auto* kurzStart = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Home), this);
    connect(kurzStart, &QShortcut::activated, m_startseite, &QPushButton::click);
    auto* kurzSchliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(kurzSchliessen, &QShortcut::activated, this, &QWidget::close);

    engineEinrichten();
    texteSetzen();
}

void HilfeFenster::texteSetzen()
{
    //: The title of the help window; "Rechenkerne" is the program's name.
    setWindowTitle(QCoreApplication::translate("rk::HilfeFenster", "Hilfe – Rechenkerne"));
    setAccessibleName(windowTitle());
    //: A button of the help window: back to the place read before.
    m_zurueck->setText(QCoreApplication::translate("rk::HilfeFenster", "Zurück"));
    m_zurueck->setToolTip(
        QCoreApplication::translate("rk::HilfeFenster", "Zur vorher gelesenen Stelle (Alt+Pfeil links)"));
    //: A button of the help window: forward to the place read next.
    m_vor->setText(QCoreApplication::translate("rk::HilfeFenster", "Vor"));
    m_vor->setToolTip(
        QCoreApplication::translate("rk::HilfeFenster", "Zur nächsten gelesenen Stelle (Alt+Pfeil rechts)"));
    //: A button of the help window: to the first page of the help.
    m_startseite->setText(QCoreApplication::translate("rk::HilfeFenster", "Startseite"));
    m_startseite->setToolTip(QCoreApplication::translate("rk::HilfeFenster", "Zur Startseite der Hilfe (Alt+Pos1)"));
    for (QPushButton* knopf : {m_zurueck, m_vor, m_startseite})
        knopf->setAccessibleName(knopf->text());
    //: What a screen reader calls the list of the help's topics.
    m_inhalt->setAccessibleName(QCoreApplication::translate("rk::HilfeFenster", "Inhalt"));
    //: What a screen reader calls the text of the help page shown.
    m_browser->setAccessibleName(QCoreApplication::translate("rk::HilfeFenster", "Hilfetext"));
}

// Opens the collection beside the .qch read-only. Without a complete help (the
// collection, the .qch or a file registered in the collection is missing) no engine
// is made: opening a missing database file would create it.
void HilfeFenster::engineEinrichten()
{
    const QFileInfo qch(m_qchPfad);
    const QString qhc = qch.absolutePath() + QLatin1Char('/') + qch.completeBaseName()
        + QStringLiteral(".qhc");
    if (!qch.isFile() || !QFileInfo(qhc).isFile())
        return;

    auto* engine = new QHelpEngine(qhc, this);
    engine->setReadOnly(true);
    if (!engine->setupData()) {
        delete engine;
        return;
    }
    const QStringList namensraeume = engine->registeredDocumentations();
    bool vollstaendig = !namensraeume.isEmpty();
    for (const QString& namensraum : namensraeume) {
        if (!QFileInfo(engine->documentationFileName(namensraum)).isFile())
            vollstaendig = false;
    }
    if (!vollstaendig) {
        delete engine;
        return;
    }

    m_engine = engine;
    m_namensraum = namensraeume.contains(kNamensraum) ? kNamensraum : namensraeume.constFirst();
    m_browser->setzeEngine(m_engine);

    QHelpContentModel* modell = m_engine->contentModel();
    m_inhalt->setModel(modell);
    connect(modell, &QHelpContentModel::contentsCreated, this, [this, modell] {
        // The contents in the pupil's language only.
        for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
            const QHelpContentItem* teil = modell->contentItemAt(modell->index(zeile, 0));
            m_inhalt->setRowHidden(zeile, QModelIndex(), teil && !inDerSprache(teil->url()));
        }
        m_inhalt->expandAll();
        inhaltMarkieren(m_browser->source());
    });
    connect(m_inhalt, &QTreeView::clicked, this, &HilfeFenster::inhaltGewaehlt);
    connect(m_inhalt, &QTreeView::activated, this, &HilfeFenster::inhaltGewaehlt);
}

QUrl HilfeFenster::urlFuer(const QString& thema) const
{
    QString pfad = thema.trimmed();
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (pfad.startsWith(QLatin1Char('/')))
        pfad.remove(0, 1);
    if (pfad.isEmpty() || pfad.startsWith(QLatin1Char('#')))
        pfad = startseite() + pfad;

    const QUrl basis(QStringLiteral("qthelp://%1/%2/").arg(m_namensraum, kOrdner));
    const QUrl relativ(pfad, QUrl::TolerantMode);
    QUrl url = basis.resolved(relativ);
    if (!relativ.isValid() || !relativ.isRelative() || url.scheme() != QLatin1String("qthelp"))
        url = basis.resolved(QUrl(startseite()));
    if (m_engine) {
        // An unknown page shows the start page instead.
        QUrl ohneAnker = url;
        ohneAnker.setFragment(QString());
        if (m_engine->fileData(ohneAnker).isEmpty())
            url = basis.resolved(QUrl(startseite()));
    }
    return url;
}

void HilfeFenster::gehe(const QUrl& url)
{
    if (m_browser->source() == url && url.hasFragment())
        m_browser->scrollToAnchor(url.fragment());
    else
        m_browser->setSource(url, QTextDocument::HtmlResource);
}

void HilfeFenster::zeigeThema(const QString& thema)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) {
        winId(); // creates the native window, so that it can be placed beside a modal one
        ueberModalemFensterBedienbar();
        show();
    }
    raise();
    activateWindow();
    // The page is set after show(): the browser then has its final width, and the
    // anchor lands at the top of the visible text.
    gehe(urlFuer(thema));
}

void HilfeFenster::inhaltGewaehlt(const QModelIndex& index)
{
    if (!m_engine || !index.isValid())
        return;
    const QHelpContentItem* eintrag = m_engine->contentModel()->contentItemAt(index);
    if (eintrag && eintrag->url().isValid())
        gehe(eintrag->url());
}

QModelIndex HilfeFenster::suche(const QModelIndex& eltern, const QUrl& url, bool mitAnker) const
{
    const QAbstractItemModel* modell = m_inhalt->model();
    const auto* inhalt = static_cast<const QHelpContentModel*>(modell);
    for (int zeile = 0; zeile < modell->rowCount(eltern); ++zeile) {
        const QModelIndex index = modell->index(zeile, 0, eltern);
        const QHelpContentItem* eintrag = inhalt->contentItemAt(index);
        if (eintrag) {
            const QUrl::FormattingOptions form = mitAnker ? QUrl::FormattingOptions(QUrl::None)
                                                          : QUrl::FormattingOptions(QUrl::RemoveFragment);
            if (eintrag->url().adjusted(form) == url.adjusted(form))
                return index;
        }
        const QModelIndex tiefer = suche(index, url, mitAnker);
        if (tiefer.isValid())
            return tiefer;
    }
    return {};
}

// Marks the entry of the contents that belongs to the page shown: the entry with the
// same anchor, else the entry of the page.
void HilfeFenster::inhaltMarkieren(const QUrl& url)
{
    if (!m_engine || !m_inhalt->model())
        return;
    QModelIndex index = suche(QModelIndex(), url, true);
    if (!index.isValid())
        index = suche(QModelIndex(), url, false);
    if (index.isValid()) {
        m_inhalt->setCurrentIndex(index);
        m_inhalt->scrollTo(index);
    } else {
        m_inhalt->clearSelection();
    }
}

// The preparation screens are application-modal, which would block every other
// window of the program. Tying the help window to the modal window in front (as a
// transient child) keeps it usable; it stays a window of its own without owner.
void HilfeFenster::ueberModalemFensterBedienbar()
{
    QWindow* eigenes = windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    if (!eigenes || !modal || modal == eigenes)
        return;
    if (eigenes->transientParent() != modal)
        eigenes->setTransientParent(modal);
}

bool HilfeFenster::event(QEvent* ereignis)
{
    // The window may stay open while the pupil chooses another language.
    if (ereignis->type() == QEvent::LanguageChange)
        texteSetzen();
    if (ereignis->type() == QEvent::WindowBlocked) {
        // A modal screen was shown while the help is open: hang on to it once the
        // blocking has been recorded.
        QTimer::singleShot(0, this, [this] { ueberModalemFensterBedienbar(); });
    }
    return QWidget::event(ereignis);
}

} // namespace

void hilfefensterOeffnen(const QString& qchPfad, const QString& thema)
{
    if (g_fenster && g_fenster->qchPfad() != qchPfad) {
        delete g_fenster.data();
    }
    if (!g_fenster)
        g_fenster = new HilfeFenster(qchPfad);
    g_fenster->zeigeThema(thema);
}

QString hilfefensterAktuelleUrl()
{
    if (!g_fenster)
        return {};
    return g_fenster->aktuelleUrl().toString();
}

void hilfefensterSchliessen()
{
    if (g_fenster)
        delete g_fenster.data();
}

} // namespace rk::ui
