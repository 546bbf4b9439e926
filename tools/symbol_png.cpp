// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program icon (SVG) to a PNG of the given size:
// symbol_png <icon.svg> <size> <out.png>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage; 1 below covers an invalid SVG, a size that is not positive,
    // or a failed save.
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: symbol_png <symbol.svg> <groesse> <ziel.png>\n");
        return 2;
    }
    // Must come before QGuiApplication so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    // Text that is not a number gives 0, which the check below rejects.
    const int groesse = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || groesse <= 0)
        return 1;
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    // Keeps areas the SVG leaves empty transparent.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales the SVG to fill the whole image, e.g. 64×64 pixels for size 64.
    renderer.render(&maler);
    maler.end();
    return bild.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
