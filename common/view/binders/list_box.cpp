// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "../../texts.h"
#include "../platform_input.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// Qt's type-ahead, on the texts as TypeAheadMatch compares them: the letters
// typed within the keyboard input interval make one search, a new one starts
// after the current line, and one letter again and again goes round the
// lines it begins.
class TypeAhead {
public:
    int Next(const QStringList& items, int current, const QString& text)
    {
        const bool fresh = !typedAt.isValid() || typedAt.elapsed() > QApplication::keyboardInputInterval();
        typedAt.start();
        typed = fresh ? text : typed + text;
        const bool sameKey = typed.size() > 1 && typed.count(typed.back()) == typed.size();
        const int from = current < 0 ? 0 : current + ((fresh || sameKey) ? 1 : 0);
        return TypeAheadMatch(items, sameKey ? typed.left(1) : typed, from);
    }

private:
    QString typed;
    QElapsedTimer typedAt;
};
}

void FormView::BindListBox(QListWidget* widget, TListBox& control, std::function<void()> onClick,
                           std::function<void()> onDoubleClick, std::function<void()> onWalk)
{
    Bind(widget, control);
    const auto choose = [this, &control, onClick](int row) {
        control.ItemIndex = row;
        Call([&] {
            if (onClick)
                onClick();
        });
    };
    // A key moves the selection without choosing: the list handles it again
    // here with the choice held back, then the key is consumed.
    auto walking = std::make_shared<bool>(false);
    auto keys = std::make_shared<int>(0);
    new EventHook(widget,
                  [widget, &control, choose, walking, keys, typeAhead = std::make_shared<TypeAhead>()](QEvent* event) {
                      if (event->type() != QEvent::KeyPress || *walking)
                          return false;
                      ++*keys;
                      auto* key = static_cast<QKeyEvent*>(event);
                      if (IsChoiceKey(key)) {
                          const int row = widget->currentRow();
                          if (row < 0)
                              return false;
                          if (!widget->item(row)->isSelected()) {
                              const QSignalBlocker blocker(widget);
                              widget->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                          }
                          choose(row);
                          return true;
                      }
                      if (IsTyped(key)) {
                          if (const int row = typeAhead->Next(control.Items, widget->currentRow(), key->text());
                              row >= 0) {
                              *walking = true;
                              widget->setCurrentRow(row);
                              *walking = false;
                          }
                          return true;
                      }
                      // From no line, Qt moves every key to the first; End and Page Down go
                      // from there, as the desktop's lists do.
                      if (widget->currentRow() < 0 && widget->count() > 0
                          && (key->key() == Qt::Key_End || key->key() == Qt::Key_PageDown))
                          widget->selectionModel()->setCurrentIndex(widget->model()->index(0, 0),
                                                                    QItemSelectionModel::NoUpdate);
                      *walking = true;
                      QCoreApplication::sendEvent(widget, event);
                      *walking = false;
                      return true;
                  });
    // A click beside the lines leaves a single-selection list without one,
    // which the form takes as no choice: Qt 6.4 did so itself, 6.8 keeps the
    // line.
    new EventHook(widget->viewport(), [widget](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress || widget->selectionMode() != QAbstractItemView::SingleSelection)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && !widget->indexAt(press->position().toPoint()).isValid())
            widget->clearSelection();
        return false;
    });
    // A list reached by Tab reads its current line, or the first, walked to
    // as by the arrow keys. Qt tells a screen reader of the list itself once
    // its focus-in is over, which would leave the line unheard: after it.
    new EventHook(widget, [this, widget, walking, keys, onWalk](QEvent* event) {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QTimer::singleShot(0, widget, [this, widget, walking, keys, onWalk, seen = *keys] {
            if (!widget->hasFocus() || *keys != seen || widget->count() == 0)
                return;
            const int before = widget->currentRow();
            const int row = std::max(before, 0);
            if (!widget->item(row)->isSelected()) {
                *walking = true;
                widget->setCurrentRow(row);
                *walking = false;
            } else if (onWalk) {
                Call(onWalk);
            }
            if (before == row) {
                QAccessibleEvent read(widget, QAccessible::Focus);
                read.setChild(row);
                QAccessible::updateAccessibility(&read);
            }
        });
        return false;
    });
    connect(widget, &QListWidget::itemSelectionChanged, this, [this, widget, &control, choose, walking, onWalk] {
        const auto selected = widget->selectedItems();
        const int row = selected.isEmpty() ? -1 : widget->row(selected.front());
        if (!*walking) {
            choose(row);
            return;
        }
        control.ItemIndex = row;
        if (onWalk)
            Call(onWalk);
    });
    if (onDoubleClick)
        connect(widget, &QListWidget::itemDoubleClicked, this, [this, onDoubleClick] { Call(onDoubleClick); });
    AddRenderer([widget, &control] {
        const QSignalBlocker blocker(widget);
        bool same = widget->count() == control.Items.size();
        for (int i = 0; same && i < widget->count(); ++i)
            same = widget->item(i)->text() == control.Items[i];
        if (!same) {
            widget->clear();
            widget->addItems(control.Items);
        }
        const auto selected = widget->selectedItems();
        const int shown = selected.isEmpty() ? -1 : widget->row(selected.front());
        if (shown != control.ItemIndex) {
            widget->clearSelection();
            if (control.ItemIndex >= 0 && control.ItemIndex < widget->count()) {
                widget->setCurrentRow(control.ItemIndex);
                widget->scrollToItem(widget->item(control.ItemIndex));
            }
        }
        // A list the form leaves without a line keeps no current one either,
        // which Enter or Space would choose; nor does Qt give it one when it
        // takes the focus.
        if (control.ItemIndex < 0)
            widget->setCurrentIndex(QModelIndex());
        // The first visible line, which a press on the list reads.
        const QListWidgetItem* top = widget->itemAt(2, 2);
        control.TopIndex = top ? widget->row(top) : 0;
    });
}
