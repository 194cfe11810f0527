// SPDX-License-Identifier: GPL-3.0-or-later
#include "baked_pictures.h"

#include "font_configuration.h"
#include "picture_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QResource>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A baked file: this header, then the rows of 32-bit pixels, so that the
// pixels that follow it stay aligned as the resource data is.
struct PixelsHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    // The reader rebuilds the rows with this stride and multiplies it by height to check the
    // length of the data.
    quint32 bytesPerLine;
    // The number of the QImage::Format, cast back on reading. Like the other fields it is in the
    // byte order of the machine that ran the build step.
    quint32 format;
};
constexpr char kMagic[4] = {'Q', 'Z', 'P', 'X'};
static_assert(sizeof(PixelsHeader) % alignof(quint32) == 0);

// Writer and reader both take the name from here, so a change to the pattern needs the pictures
// baked again.
QString FileName(const QString& name, int ratio)
{
    return ratio == 1 ? name + QStringLiteral(".pixels") : QStringLiteral("%1@%2x.pixels").arg(name).arg(ratio);
}

bool WritePixels(const QImage& image, const QString& path)
{
    // The reader checks alignment for 32-bit pixels only, so another depth is refused and
    // BakePictures ends with 1.
    if (image.depth() != 32)
        return false;
    PixelsHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<quint32>(image.width());
    header.height = static_cast<quint32>(image.height());
    header.bytesPerLine = static_cast<quint32>(image.bytesPerLine());
    header.format = static_cast<quint32>(image.format());
    QFile file(path);
    // A short write fails too: each call must report the full length.
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header
        && file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
}

}  // namespace

QStringList MissingFaces(std::span<const NeededFace> faces)
{
    QStringList missing;
    // Each face is looked up alone, so that no other family can answer in its place.
    for (const NeededFace& face : faces)
        if (FirstInstalledFamily({QString::fromLatin1(face.family)}).isEmpty())
            missing << QStringLiteral("\"%1\" (Debian package %2)").arg(face.family, face.package);
    return missing;
}

QPixmap BakedPictureAt(const QString& name, int ratio)
{
    const QResource resource(QStringLiteral(":/pictures/") + FileName(name, ratio));
    PixelsHeader header;
    // Compressed data could not be used in place as pixels, and a resource shorter than the header
    // could not be copied into it.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof header))
        return {};
    // Copied rather than read through a cast pointer, which would need the data to be aligned.
    std::memcpy(&header, resource.data(), sizeof header);
    const uchar* pixels = resource.data() + sizeof header;
    // The length must match exactly: 16 rows of 64 bytes need 1024 bytes after the header. The
    // product is taken in 64 bits so that large values do not wrap before the comparison.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0
        || resource.size() - qint64(sizeof header) != qint64(header.bytesPerLine) * header.height)
        return {};
    // The image reads the program's own data; a pixmap that is painted on copies it first.
    QImage image(pixels, int(header.width), int(header.height), qsizetype(header.bytesPerLine),
                 QImage::Format(header.format));
    // QImage expects 32-bit aligned pixels; the copy has aligned storage of its own.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        image = image.copy();
    image.setDevicePixelRatio(ratio);
    // Spares a scan of the pixels for transparency, as their format was settled when they were
    // baked.
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

QPixmap BakedPicture(const QString& name)
{
    // Needs the application object. A screen at 1.25 already gets the 2× picture.
    return BakedPictureAt(name, qGuiApp->devicePixelRatio() > 1 ? 2 : 1);
}

int BakePictures(int argc, char* argv[], QPixmap (*draw)(const QString& name, int ratio),
                 std::span<const NeededFace> faces)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawn in the faces the programs draw with, whatever else is installed;
    // a face only the pictures need, from where the system has it.
    std::vector<const char*> families;
    for (const NeededFace& face : faces)
        families.push_back(face.family);
    // The order matters: the platform and the fonts are set up before the application object, and
    // the faces are looked up after it, since Qt's font database needs it.
    UseSmallFontConfiguration(families);
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    // Checked before the first drawing, so that a missing face leaves the folder untouched.
    const QStringList missing = MissingFaces(faces);
    if (!missing.isEmpty()) {
        std::fprintf(stderr,
                     "error: the pictures need faces that are not installed: %s; "
                     "nothing is drawn in a stand-in face\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        for (const int ratio : kBakedRatios) {
            const QString path = folder.filePath(FileName(name, ratio));
            // A name may hold a slash, as "save/disabled" does, and then needs a subfolder.
            QDir().mkpath(QFileInfo(path).path());
            const QPixmap picture = draw(name, ratio);
            // In the format the pixmap keeps it: opaque pictures without their
            // alpha channel, the others premultiplied.
            if (picture.isNull() || !WritePixels(picture.toImage(), path)) {
                std::fprintf(stderr, "no picture written for %s at %d×\n", argv[i], ratio);
                // The first failure ends the run; pictures written before it stay in the folder.
                return 1;
            }
        }
    }
    return 0;
}
