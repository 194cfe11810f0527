// SPDX-License-Identifier: GPL-3.0-or-later
#include "binder_tools.h"

#include <QWidget>

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Setting a palette sends a change event and may repaint, so an unchanged colour stops here.
    if (widget->palette().color(role) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void TakeCaption(TTextControl& control, const QString& layoutCaption)
{
    if (control.Caption.isEmpty())
        control.Caption = layoutCaption;
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    if (!colour.isValid())
        return;
    // A child widget does not paint its Window colour unless this is set; IsCovered also relies on
    // it to recognise a covering panel.
    widget->setAutoFillBackground(true);
    SetTextColour(widget, QPalette::Window, colour);
}
