#include "baked_pictures.h"

#include "picture_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

QString FileName(const QString& name, int ratio)
{
    return ratio == 1 ? name + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(name).arg(ratio);
}

}  // namespace

QStringList MissingFaces(std::span<const NeededFace> faces)
{
    QStringList missing;
    for (const NeededFace& face : faces)
        if (FirstInstalledFamily({QString::fromLatin1(face.family)}).isEmpty())
            missing << QStringLiteral("\"%1\" (Debian package %2)").arg(face.family, face.package);
    return missing;
}

QPixmap BakedPictureAt(const QString& name, int ratio)
{
    QPixmap picture(QStringLiteral(":/pictures/") + FileName(name, ratio));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QPixmap BakedPicture(const QString& name)
{
    return BakedPictureAt(name, qGuiApp->devicePixelRatio() > 1 ? 2 : 1);
}

int BakePictures(int argc, char* argv[], QPixmap (*draw)(const QString& name, int ratio),
                 std::span<const NeededFace> faces)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    const QStringList missing = MissingFaces(faces);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "error: the pictures need faces that are not installed: %s; "
                     "nothing is drawn in a stand-in face\n", qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        for (const int ratio : kBakedRatios) {
            const QString path = folder.filePath(FileName(name, ratio));
            QDir().mkpath(QFileInfo(path).path());
            const QPixmap picture = draw(name, ratio);
            if (picture.isNull() || !picture.save(path)) {
                std::fprintf(stderr, "no picture written for %s at %d×\n", argv[i], ratio);
                return 1;
            }
        }
    }
    return 0;
}
