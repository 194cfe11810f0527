#include "baked_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

QPixmap BakedPicture(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}

int BakePictures(int argc, char* argv[], QPixmap (*draw)(const QString& name))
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
        const QPixmap picture = draw(name);
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "no picture written for %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
