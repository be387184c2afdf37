// qvl_icons: draws the program's icon into the theme folders desktops look
// in, one PNG a size, so the menu entry, the launcher and the clock window
// show the same picture.
//
//   qvl_icons OUTDIR SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/quorvel-basic.png
//
// Run it with QT_QPA_PLATFORM=offscreen: it needs no display.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "ui/look.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qvl_icons OUTDIR SIZE...\n");
        return 2;
    }
    const QString out = QFile::decodeName(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "qvl_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        // The picture is drawn for the screen's pixel ratio; a theme file
        // must hold exactly SIZE x SIZE pixels.
        QImage image = qvl::ui::programIconPixmap(size).toImage();
        if (image.width() != size || image.height() != size)
            image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(1.0);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        const QString file = dir + QStringLiteral("/quorvel-basic.png");
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "qvl_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
