// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_identity.h"

#include "desktop_icons.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Reads a size's drawing only when the window system asks for it: nothing is
// decoded where no icon is shown (QIcon reads every file it is given at
// once), and Windows asks for two sizes only. Nothing is kept: X11 takes every
// size once, when the window is made, and keeps its own copy.
class DesktopIconEngine : public QIconEngine {
public:
    explicit DesktopIconEngine(QString folder) : folder(std::move(folder)) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int drawn = DrawnSizeFor(std::max(size.width(), size.height()));
        // As PNG, which Qt reads itself: not asking every image plugin it has
        // whether it knows the file, which loads them all.
        QImageReader reader(QStringLiteral("%1/%2.png").arg(folder).arg(drawn), "png");
        reader.setAutoDetectImageFormat(false);
        const QPixmap pixmap = QPixmap::fromImage(reader.read());
        return pixmap.width() > size.width() || pixmap.height() > size.height()
            ? pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int drawn = std::min({DrawnSizeFor(std::max(size.width(), size.height())), size.width(), size.height()});
        return {drawn, drawn};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kIconSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine* clone() const override { return new DesktopIconEngine(*this); }
    QString key() const override { return QStringLiteral("DesktopIconEngine"); }

private:
    // The smallest drawing at least that large, else the largest.
    static int DrawnSizeFor(int wanted)
    {
        const auto* drawn =
            std::find_if(std::begin(kIconSizes), std::end(kIconSizes), [wanted](int size) { return size >= wanted; });
        return drawn != std::end(kIconSizes) ? *drawn : *(std::end(kIconSizes) - 1);
    }

    QString folder;
};

}  // namespace

void NameAfterDesktopEntry(const QString& desktopId, const QString& windowClass)
{
    QCoreApplication::setApplicationName(windowClass);
    QGuiApplication::setDesktopFileName(desktopId);
}

QIcon DesktopIcon(const QString& folder)
{
    return QIcon(new DesktopIconEngine(folder));
}

void UseDesktopIcon()
{
    QApplication::setWindowIcon(DesktopIcon(QStringLiteral(":/desktop_icon")));
}
