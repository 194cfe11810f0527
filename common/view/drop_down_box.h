// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's drop-down box makes its list's popup (a window, a list view, scroll
// arrows) as soon as it is given a font: most of what a window of a dozen boxes
// spends on them at start-up. Until the box is first shown, a new font is left
// to Qt's own propagation, which also reaches the popup when it is made.
#include <QComboBox>
#include <QEvent>

class DropDownBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }
};
