// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "../platform_input.h"
#include "binder_tools.h"
#include "items_model.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <memory>

void FormView::BindComboBox(QComboBox* widget, TComboBox& control, std::function<void()> onClick,
                            std::function<void()> onChange)
{
    Bind(widget, control);
    // Qt's box takes a typed text equal to an item as chosen when the editing
    // ends (Tab, Enter, a click elsewhere); here only the list, the arrow keys
    // and the wheel choose. The edit's own end-of-editing slots bracket Qt's.
    // Given its edit directly, the box becomes editable without making an edit
    // of its own and its list's popup first.
    auto* edit = new QLineEdit(widget);
    auto leaving = std::make_shared<bool>(false);
    connect(edit, &QLineEdit::editingFinished, this, [leaving] { *leaving = true; });
    widget->setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [leaving] { *leaving = false; });
    widget->setInsertPolicy(QComboBox::NoInsert);
    widget->setCompleter(nullptr);
    // Leaving a box drops the selection Tab made on entering it; a screen
    // reader told of that change says "text unselected" at every Tab, so it
    // is dropped silently. The box hands its focus events to the edit itself.
    new EventHook(widget, [edit](QEvent* event) {
        if (event->type() != QEvent::FocusOut || !edit->hasSelectedText())
            return false;
        // As the edit itself: a list opening or the window losing its
        // activation leaves the selection.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QObject* control = nullptr;
            for (QObject* child : edit->children())
                if (child->inherits("QWidgetLineControl"))
                    control = child;
            const QSignalBlocker silent(control);
            edit->deselect();
        }
        return false;
    });
    auto* items = new ItemsModel(widget);
    widget->setModel(items);
    // The wheel turns only the box that has the focus, and gives it none.
    widget->setFocusPolicy(Qt::StrongFocus);
    new EventHook(widget, [widget](QEvent* event) { return event->type() == QEvent::Wheel && !widget->hasFocus(); });
    connect(widget, &QComboBox::activated, this, [this, widget, &control, onClick, onChange, leaving](int index) {
        if (*leaving)
            return;
        control.ItemIndex = index;
        control.Text = widget->itemText(index);
        Call([&] {
            if (onClick)
                onClick();
            if (onChange)
                onChange();
        });
    });
    connect(edit, &QLineEdit::textEdited, this, [this, &control, onChange](const QString& text) {
        control.Text = text;
        control.ItemIndex = -1;
        Call([&] {
            if (onChange)
                onChange();
        });
    });
    AddRenderer([widget, items, &control, selStart = -1]() mutable {
        const QSignalBlocker blocker(widget);
        items->Show(control.Items);
        if (widget->currentIndex() != control.ItemIndex)
            widget->setCurrentIndex(control.ItemIndex);
        if (widget->currentText() != control.Text)
            widget->setEditText(control.Text);
        SetTextColour(widget, QPalette::Text, control.FontColor);
        SetTextColour(widget->lineEdit(), QPalette::Text, control.FontColor);
        if (selStart != control.SelStart) {
            selStart = control.SelStart;
            widget->lineEdit()->setSelection(control.SelStart, control.SelLength);
        }
    });
}
