// Build step: draws every picture of the window once and writes it as a PNG
// under the given folder, for the program to embed as resources, so that the
// drawing is not paid again at every start-up.
#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(path).path());
        const QPixmap picture = DatesPicture(name);
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "no picture written for %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
