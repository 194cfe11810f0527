// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_fit.h"

#include <QScreen>
#include <QWidget>
#include <private/qhighdpiscaling_p.h>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace {
// The program's screen is the page's element #ecran, made the window's size
// at the scale and centred on whole pixels (a half pixel would blur it).
void Fit(QWidget& window)
{
    const QSize size = window.size();
    const double pageWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
    const double pageHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
    const double scale = std::min({1.0, pageWidth / size.width(), pageHeight / size.height()});
    const double width = size.width() * scale;
    const double height = size.height() * scale;
    EM_ASM(
        {
            const screen = document.getElementById('ecran').style;
            screen.width = $0 + 'px';
            screen.height = $1 + 'px';
            screen.left = $2 + 'px';
            screen.top = $3 + 'px';
        },
        width, height, std::floor((pageWidth - width) / 2), std::floor((pageHeight - height) / 2));
    QScreen* screen = window.screen();
    if (!qFuzzyCompare(scale, QHighDpiScaling::factor(screen)))
        QHighDpiScaling::setScreenFactor(screen, scale);
    window.move(0, 0);
}

EM_BOOL PageResized(int, const EmscriptenUiEvent*, void* window)
{
    Fit(*static_cast<QWidget*>(window));
    return EM_FALSE;
}
}  // namespace

void FitIntoPage(QWidget& window)
{
    Fit(window);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &window, EM_FALSE, PageResized);
}
