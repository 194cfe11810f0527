// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's list view tells a screen reader that its new current line has the
// focus, whether the list has it or not (Qt 6.4): a line that the program
// selects while the focus is elsewhere (a search's) would sound like a move
// of the focus. Told only while the list has the focus.
#include <QListWidget>

class ListBoxWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};
