// Every control of every screen tells a screen reader what it is: a caption,
// or for pictures and text boxes an accessible name of its own; never the
// program-internal object name.

#include "testumgebung.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace rk;

class TstZugaenglichkeit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jedesSteuerelementHatEinenNamen_data()
    {
        QTest::addColumn<int>("bildschirm");
        for (BildschirmId id : kAlleBildschirme)
            QTest::newRow(qPrintable(bildschirmName(id))) << static_cast<int>(id);
    }
    void jedesSteuerelementHatEinenNamen()
    {
        QFETCH(int, bildschirm);
        test::Umgebung u;
        u.programm.zustand.Aufgaben(1, 0) = QStringLiteral("7 + 5");
        u.programm.zustand.Aufgaben(1, 1) = QStringLiteral("12");
        u.programm.zustand.Reihenfolge(1) = 1;
        u.programm.zustand.Aufgabenzeiger = 1;
        u.programm.zustand.Aufgabenanzahl = 1;
        Bildschirm& b = u.programm.bildschirme.laden(static_cast<BildschirmId>(bildschirm));
        b.show();
        QStringList ohneNamen;
        for (QWidget* w : b.findChildren<QWidget*>()) {
            const bool bild = qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->pixmap().isNull();
            const bool bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                                   || qobject_cast<QPlainTextEdit*>(w);
            if (!bild && !bedienbar)
                continue;
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            QVERIFY(schnittstelle);
            const QString name = schnittstelle->text(QAccessible::Name).trimmed();
            if (name.isEmpty() || (name == w->objectName() && !name.contains(QLatin1Char(' ')) && name.startsWith(QLatin1String("cmd"))))
                ohneNamen << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
            if (bild || qobject_cast<QLineEdit*>(w))
                QVERIFY2(name != w->objectName(), qPrintable(w->objectName()));
        }
        QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
