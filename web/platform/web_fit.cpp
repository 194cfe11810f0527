// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_fit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>

namespace {
// The page's size in its own pixels: the screen's size before Qt's scale.
QSizeF PageSize(QScreen* screen)
{
    return QSizeF(screen->size()) * QHighDpiScaling::factor(screen);
}

void Fit(QWidget& window)
{
    QScreen* screen = window.screen();
    const QSizeF page = PageSize(screen);
    const QSize size = window.frameGeometry().size();
    const qreal scale = std::min({1.0, page.width() / size.width(), page.height() / size.height()});
    if (!qFuzzyCompare(scale, QHighDpiScaling::factor(screen)))
        QHighDpiScaling::setScreenFactor(screen, scale);
    window.move(screen->geometry().center() - window.rect().center());
}
}  // namespace

void FitIntoPage(QWidget& window)
{
    Fit(window);
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, [&window] { Fit(window); });
}
