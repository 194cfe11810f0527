// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "../up_down_box.h"

#include <QSignalBlocker>

// Keeps a spin box, its control's Position and the associated edit's Text in step: a change in the
// box writes both and renders, and rendering sets the box from Position.
void FormView::BindUpDown(UpDownBox* widget, TUpDown& control, TEdit& associate)
{
    Bind(widget, control);
    widget->setRange(control.Min, control.Max);
    // An accelerator clicks a button without taking the focus from the box.
    pendingInput.push_back([widget] { widget->interpretText(); });
    connect(widget, &QSpinBox::valueChanged, this, [this, &control, &associate](int value) {
        control.Position = value;
        associate.Text = QString::number(value);
        Render();
    });
    AddRenderer([widget, &control] {
        // Without the block, setRange or setValue here would emit valueChanged, whose slot calls
        // Render again.
        const QSignalBlocker blocker(widget);
        if (widget->minimum() != control.Min || widget->maximum() != control.Max)
            widget->setRange(control.Min, control.Max);
        if (widget->value() != control.Position)
            widget->setValue(control.Position);
    });
}
