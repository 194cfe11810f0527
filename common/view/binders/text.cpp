// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "binder_tools.h"

#include <QLabel>

// Ties a label to a text control: binding copies the label's geometry and caption into the
// control, and each render writes the control's state back.
void FormView::BindText(QLabel* widget, TTextControl& control)
{
    Bind(widget, control);
    TakeCaption(control, widget->text());
    AddRenderer([widget, &control] {
        if (widget->text() != control.Caption)
            widget->setText(control.Caption);
        SetTextColour(widget, QPalette::WindowText, control.FontColor);
        SetBackground(widget, control.Color);
    });
}
