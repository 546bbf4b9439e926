// Saves a picture of every screen of the program as PNG, on the test platform
// (no real dialog, no waiting): bildschirmfotos <folder>

#include "shell/anwendung.h"
#include "shell/bildschirm.h"
#include "shell/programm.h"
#include "ui/test_plattform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

using namespace rk;

namespace {

void foto(Programm& p, BildschirmId id, const QString& ordner)
{
    Bildschirm& b = p.bildschirme.laden(id);
    b.show();
    QCoreApplication::processEvents();
    b.grab().save(QDir(ordner).filePath(bildschirmName(id) + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bildschirmfotos");
    QDir().mkpath(ordner);
    ui::TestPlattform plattform;
    Programm p(plattform);
    p.zustand.Schuelername = QStringLiteral("Anna");
    p.zustand.Klasse = QStringLiteral("3 a");
    for (BildschirmId id : kAlleBildschirme)
        foto(p, id, ordner);
    return 0;
}
