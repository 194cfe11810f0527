#include "desktop_icons.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cstdio>

QByteArray SvgOfPainting(QSize canvas, const std::function<void(QPainter&)>& paint)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(canvas);
    generator.setViewBox(QRect(QPoint(), canvas));
    QPainter painter(&generator);
    paint(painter);
    painter.end();
    return buffer.data();
}

QImage RenderedIcon(const QByteArray& svg, int size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int WriteDesktopIcons(int argc, char* argv[], const std::function<QByteArray()>& svg)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QByteArray picture = svg();
    if (!Write(theme + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"), picture)) {
        std::fprintf(stderr, "the scalable icon of %s was not written\n", argv[2]);
        return 1;
    }
    for (const int size : kIconSizes) {
        const QString path = theme + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
        QDir().mkpath(QFileInfo(path).path());
        const QImage icon = RenderedIcon(picture, size);
        if (icon.isNull() || !icon.save(path)) {
            std::fprintf(stderr, "the %d px icon of %s was not written\n", size, argv[2]);
            return 1;
        }
    }
    return 0;
}
