// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"

#include <QLabel>

void FormView::BindImage(QLabel* widget, TImage& control)
{
    Bind(widget, control);
    AddRenderer([this, widget, &control, picture = QString()]() mutable {
        // The closure keeps the name last shown, so a picture is fetched only when the name
        // changes, not at each rendering.
        if (picture == control.Picture)
            return;
        picture = control.Picture;
        if (picture.isEmpty())
            widget->clear();
        else
            widget->setPixmap(pictures(picture));
    });
}
