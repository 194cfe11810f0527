#include "form_view.h"

#include "../handler.h"
#include "../texts.h"
#include "accelerators.h"
#include "accessibility.h"
#include "up_down_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractListModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTextLayout>
#include <QtMath>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {
// A drop-down box's items as the form holds them: the list itself, shared,
// with no item object per line, and a new list shown in one reset.
class ItemsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(items.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= items.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return items[index.row()];
    }

    // Qt's type-ahead in the open list asks for the first item from a row on
    // that begins with the typed letters: found here accents and case aside.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        if (role != Qt::DisplayRole || hits != 1 || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith
            || flags.testFlag(Qt::MatchCaseSensitive) || !flags.testFlag(Qt::MatchWrap))
            return QAbstractListModel::match(start, role, value, hits, flags);
        const int row = TypeAheadMatch(items, value.toString(), start.row());
        return row < 0 ? QModelIndexList() : QModelIndexList{index(row)};
    }

    void Show(const QStringList& wanted)
    {
        if (wanted == items)
            return;
        beginResetModel();
        items = wanted;
        endResetModel();
    }

private:
    QStringList items;
};

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (widget->palette().color(role) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A picture named "<name>/disabled", when there is one, is shown while the
// button is disabled; otherwise Qt greys the normal one.
QIcon ButtonIcon(const PictureBook& pictures, const QString& name)
{
    if (name.isEmpty())
        return {};
    QIcon icon(pictures(name));
    const QPixmap disabled = pictures(name + QStringLiteral("/disabled"));
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

// The layout gives the fixed captions; a caption the form already holds wins.
void TakeCaption(TTextControl& control, const QString& layoutCaption)
{
    if (control.Caption.isEmpty())
        control.Caption = layoutCaption;
}

// Calls a function for every event of one object; returning true consumes it.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> hook)
        : EventHook(target, target, [hook = std::move(hook)](QObject*, QEvent* event) { return hook(event); })
    {
    }
    // Watching the application sees every event with its receiver; the hook
    // lives as long as its owner.
    EventHook(QObject* target, QObject* owner, std::function<bool(QObject*, QEvent*)> hook)
        : QObject(owner), hook(std::move(hook))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject* receiver, QEvent* event) override { return hook(receiver, event); }

private:
    std::function<bool(QObject*, QEvent*)> hook;
};

// Keys reach the window's platform window once, before any widget; a widget
// filter would see them again as they propagate to the parents.
QWindow* PlatformWindow(QWidget* window)
{
    window->winId();
    return window->windowHandle();
}

// The window's own platform window, or that of a drop-down list it opened: an
// open list is a window of its own that takes the keys meanwhile.
bool IsWindowOrItsList(const QObject* receiver, const QWidget* window)
{
    if (!receiver->isWindowType())
        return false;
    if (receiver == window->windowHandle())
        return true;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != receiver)
            continue;
        if (top->windowType() != Qt::Popup)
            return false;
        for (const QWidget* w = top->parentWidget(); w; w = w->parentWidget())
            if (w == window)
                return true;
        return false;
    }
    return false;
}

// Enter alone; the keypad's Enter counts as the main one.
bool IsPlainEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

int VirtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    if (!colour.isValid())
        return;
    widget->setAutoFillBackground(true);
    SetTextColour(widget, QPalette::Window, colour);
}
}

FormView::FormView(Dialogs& dialogs, TApplication& application, PictureBook pictures)
    : dialogs(dialogs), application(application), pictures(std::move(pictures))
{
    ExposeContainersAsPanels();
}

void FormView::Call(const std::function<void()>& handler)
{
    for (const auto& take : pendingInput)
        take();
    RunHandler(dialogs, application.Title, handler);
    Render();
    if (application.TerminateRequested && !quitPosted) {
        quitPosted = true;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void FormView::Render()
{
    QWidget* focus = TakeFocusRequest();
    QWidget* before = Presented(QApplication::focusWidget());
    const QString fresh = TakeNews(before || focus);
    // News is read with the control that is about to take the focus; written
    // there first, it raises no event of its own.
    QWidget* target = Presented(focus);
    const bool withFocus = !fresh.isEmpty() && target && target != before;
    if (withFocus)
        Describe(target, fresh);
    // The focus leaves before a focused control is disabled or hidden, so that
    // Qt does not hand it to whatever control follows in the chain.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
    else if (focus && QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
    for (const auto& renderer : renderers)
        renderer();
    Raise();
    KeepCoveredControlsOutOfReach();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (assignAccelerators)
        assignAccelerators();
    // Before the window is first shown, the focus asked for comes with the
    // window: the news waits there.
    const bool heardWithFocus =
        withFocus && (Presented(QApplication::focusWidget()) == target || !target->window()->isVisible());
    if (!fresh.isEmpty() && !heardWithFocus) {
        Undescribe();
        Announce(fresh);
    }
}

QWidget* FormView::TakeFocusRequest()
{
    std::pair<int, QWidget*> focus{appliedFocus, nullptr};
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
        if (it.key()->FocusStamp > focus.first)
            focus = {it.key()->FocusStamp, it.value()};
    appliedFocus = focus.first;
    return focus.second;
}

void FormView::Raise()
{
    std::vector<std::pair<int, QWidget*>> raised;
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
        if (it.key()->ZOrderStamp > appliedZOrder)
            raised.emplace_back(it.key()->ZOrderStamp, it.value());
    std::sort(raised.begin(), raised.end());
    for (const auto& [stamp, widget] : raised) {
        widget->raise();
        appliedZOrder = std::max(appliedZOrder, stamp);
    }
}

void FormView::KeepCoveredControlsOutOfReach()
{
    if (widgets.isEmpty())
        return;
    const QWidget* window = widgets.cbegin().value()->window();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue;
        const bool covered = IsCovered(widget);
        if (covered && widget->focusPolicy() != Qt::NoFocus) {
            coveredPolicies.insert(widget, widget->focusPolicy());
            widget->setFocusPolicy(Qt::NoFocus);
        } else if (!covered && coveredPolicies.contains(widget)) {
            widget->setFocusPolicy(coveredPolicies.take(widget));
        }
    }
}

void FormView::BindSpeech(std::function<QString()> newsOfTheForm)
{
    news = std::move(newsOfTheForm);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A message box over the window leaves the news for the focus's return.
        if (old && Presented(old) == described && Presented(now) != described
            && now && now->window() == old->window())
            Undescribe();
        // The news of the start-up waits for the window's first focus.
        if (!old && now)
            if (const QString fresh = TakeNews(true); !fresh.isEmpty())
                Describe(Presented(now), fresh);
    });
}

QString FormView::TakeNews(bool heard)
{
    if (!news)
        return {};
    const QString now = news();
    if (now == spoken || (!heard && !now.isEmpty()))
        return {};
    spoken = now;
    if (now.isEmpty())
        Undescribe();
    return now;
}

void FormView::Describe(QWidget* control, const QString& text)
{
    if (described != control) {
        Undescribe();
        described = control;
        describedOwnDescription = control->accessibleDescription();
    }
    control->setAccessibleDescription(text);
}

void FormView::Undescribe()
{
    if (described)
        described->setAccessibleDescription(describedOwnDescription);
    described = nullptr;
}

void FormView::Announce(const QString& text)
{
    if (!herald && !widgets.isEmpty()) {
        herald = new QWidget(widgets.cbegin().value()->window());
        ExposeAsNotification(herald);
        herald->setGeometry(0, 0, 0, 0);
    }
    if (!herald)
        return;
    herald->hide();
    herald->setAccessibleName(text);
    herald->show();
}

void FormView::Bind(QWidget* widget, TControl& control)
{
    widgets.insert(&control, widget);
    control.Left = widget->x();
    control.Top = widget->y();
    control.Width = widget->width();
    control.Height = widget->height();
    if (control.Hint.isEmpty())
        control.Hint = widget->toolTip();
    AddRenderer([widget, &control, geometry = widget->geometry()]() mutable {
        const QRect wanted(control.Left, control.Top, control.Width, control.Height);
        if (wanted != geometry) {
            geometry = wanted;
            widget->setGeometry(wanted);
        }
        if (widget->isHidden() == control.Visible)
            widget->setHidden(!control.Visible);
        if (widget->isEnabledTo(widget->parentWidget()) != control.Enabled)
            widget->setEnabled(control.Enabled);
        if (widget->toolTip() != control.Hint)
            widget->setToolTip(control.Hint);
    });
}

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

void FormView::BindButton(QAbstractButton* widget, TButton& control, std::function<void()> onClick)
{
    Bind(widget, control);
    TakeCaption(control, widget->text());
    connect(widget, &QAbstractButton::clicked, this, [this, onClick] { Call(onClick); });
    // Enter alone presses the focused button, on the key going down, as Space
    // does on its release; with a modifier held it presses nothing, whatever
    // Qt's auto-default rule would do.
    new EventHook(widget, [widget](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (IsPlainEnter(key))
            widget->click();
        return true;
    });
    AddRenderer([this, widget, &control, glyph = QString()]() mutable {
        if (widget->text() != control.Caption)
            widget->setText(control.Caption);
        if (glyph != control.Glyph) {
            glyph = control.Glyph;
            widget->setIcon(ButtonIcon(pictures, glyph));
        }
    });
}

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

void FormView::BindCheckBox(QCheckBox* widget, TCheckBox& control)
{
    Bind(widget, control);
    TakeCaption(control, widget->text());
    connect(widget, &QCheckBox::clicked, this, [this, &control](bool checked) {
        Call([&] { control.SetChecked(checked); });
    });
    AddRenderer([widget, &control] {
        const QSignalBlocker blocker(widget);
        if (widget->isChecked() != control.Checked)
            widget->setChecked(control.Checked);
        if (widget->text() != control.Caption)
            widget->setText(control.Caption);
    });
}

namespace {
bool IsChoiceKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsTyped(const QKeyEvent* key)
{
    return !key->text().isEmpty() && key->text().front().isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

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
    new EventHook(widget, [widget, &control, choose, walking, keys, typeAhead = std::make_shared<TypeAhead>()](
                              QEvent* event) {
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
            if (const int row = typeAhead->Next(control.Items, widget->currentRow(), key->text()); row >= 0) {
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
            widget->selectionModel()->setCurrentIndex(widget->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        *walking = true;
        QCoreApplication::sendEvent(widget, event);
        *walking = false;
        return true;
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

void FormView::BindEdit(QLineEdit* widget, TEdit& control, std::function<void()> onChange)
{
    Bind(widget, control);
    connect(widget, &QLineEdit::textEdited, this, [this, &control, onChange](const QString& text) {
        control.Text = text;
        if (onChange)
            Call(onChange);
    });
    AddRenderer([widget, &control] {
        const QSignalBlocker blocker(widget);
        if (widget->text() != control.Text)
            widget->setText(control.Text);
    });
}

void FormView::BindImage(QLabel* widget, TImage& control)
{
    Bind(widget, control);
    AddRenderer([this, widget, &control, picture = QString()]() mutable {
        if (picture == control.Picture)
            return;
        picture = control.Picture;
        if (picture.isEmpty())
            widget->clear();
        else
            widget->setPixmap(pictures(picture));
    });
}

void FormView::BindTimer(QTimer* timer, TTimer& control, std::function<void()> onTick)
{
    control.Interval = timer->interval();
    connect(timer, &QTimer::timeout, this, [this, onTick] { Call(onTick); });
    AddRenderer([timer, &control] {
        // A running timer keeps its pace: only a change of state starts or stops it.
        if (timer->interval() != control.Interval)
            timer->setInterval(control.Interval);
        if (timer->isActive() != control.Enabled)
            control.Enabled ? timer->start() : timer->stop();
    });
}

namespace {
int TopIndexOf(const QListWidget* widget)
{
    const QListWidgetItem* top = widget->itemAt(2, 2);
    return top ? widget->row(top) : 0;
}

// The item an arrow key moves to, going round the group as the desktop does.
int NextRadioItem(int current, int count, int step)
{
    return ((current + step) % count + count) % count;
}
}

void FormView::BindRadioGroup(QWidget* frame, QButtonGroup* buttons, TRadioGroup& control)
{
    Bind(frame, control);
    connect(buttons, &QButtonGroup::idClicked, this, [this, &control](int id) {
        control.ItemIndex = id;
        Render();
    });
    // An arrow key checks the item it moves to, so the focus never rests on an
    // item that is not the chosen one.
    for (QAbstractButton* button : buttons->buttons())
        new EventHook(button, [buttons, button](QEvent* event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            int step = 0;
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
                step = 1;
            else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
                step = -1;
            else
                return false;
            QAbstractButton* next =
                buttons->button(NextRadioItem(buttons->id(button), int(buttons->buttons().size()), step));
            // Checked first, so that the focus lands on an item already chosen.
            next->click();
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        });
    // The group is one Tab stop: its chosen item.
    AddRenderer([buttons, &control] {
        QAbstractButton* chosen = buttons->button(control.ItemIndex);
        if (chosen && !chosen->isChecked()) {
            const QSignalBlocker blocker(buttons);
            chosen->setChecked(true);
        }
        for (QAbstractButton* button : buttons->buttons())
            button->setFocusPolicy(button == chosen || !chosen ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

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
        const QSignalBlocker blocker(widget);
        if (widget->minimum() != control.Min || widget->maximum() != control.Max)
            widget->setRange(control.Min, control.Max);
        if (widget->value() != control.Position)
            widget->setValue(control.Position);
    });
}

void FormView::BindListMouse(QListWidget* widget, TListBox& control, std::function<void(int x, int y)> onDown,
                             std::function<void()> onUp)
{
    new EventHook(widget->viewport(), [this, widget, &control, onDown, onUp](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            control.TopIndex = TopIndexOf(widget);
            Call([&] { onDown(at.x(), at.y()); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            Call(onUp);
        }
        return false;
    });
}

void FormView::BindExit(QWidget* widget, std::function<void()> onExit)
{
    new EventHook(widget, [this, onExit](QEvent* event) {
        // The window losing its activation (a message box, or the window going
        // away) leaves the focus where it is within the window.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            Call(onExit);
        return false;
    });
}

void FormView::BindClick(QWidget* widget, std::function<void()> onClick)
{
    new EventHook(widget, [this, widget, onClick, pressed = false](QEvent* event) mutable {
        if (event->type() == QEvent::KeyPress && IsChoiceKey(static_cast<QKeyEvent*>(event))) {
            Call(onClick);
            return true;
        }
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressed = true;
        } else if (pressed) {
            pressed = false;
            if (widget->rect().contains(mouse->position().toPoint()))
                Call(onClick);
        }
        return false;
    });
}

void FormView::BindMouseDown(QWidget* widget, std::function<void(int x, int y)> onMouseDown)
{
    new EventHook(widget, [this, onMouseDown](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            Call([&] { onMouseDown(point.x(), point.y()); });
        }
        return false;
    });
}

void FormView::BindKeyUp(QWidget* window, std::function<void(int key, ShiftState shift)> onKeyUp)
{
    PlatformWindow(window);
    // A key whose press closed an open list (Escape, Enter) is the list's:
    // its release, which the window then receives, is not seen.
    auto closedAList = std::make_shared<QSet<int>>();
    new EventHook(qApp, window, [this, window, onKeyUp, closedAList](QObject* receiver, QEvent* event) {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            || !IsWindowOrItsList(receiver, window))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        const bool inList = receiver != window->windowHandle();
        if (event->type() == QEvent::KeyPress) {
            if (inList)
                closedAList->insert(key->key());
            return false;
        }
        const bool listStillOpen = inList && static_cast<QWindow*>(receiver)->isVisible();
        if (closedAList->remove(key->key()) && !listStillOpen)
            return false;
        Call([&] { onKeyUp(VirtualKey(key->key()), ShiftOf(key->modifiers())); });
        return false;
    });
}

void FormView::BindWidgetKeyUp(QWidget* widget, std::function<void(int key, ShiftState shift)> onKeyUp)
{
    // No system starts repeating a held key sooner than this.
    constexpr quint64 kShortestRepeatDelay = 100;
    struct Times {
        quint64 down = 0, release = 0;
        bool repeating = false;
    };
    new EventHook(widget, [this, onKeyUp, pressed = QSet<int>(), times = QHash<int, Times>()](QEvent* event) mutable {
        if (event->type() == QEvent::FocusOut) {
            pressed.clear();
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        Times& last = times[key->key()];
        // The system repeats a held key as a release and a press at one
        // instant; when the event loop was busy, Qt does not mark them all as
        // repeats.
        const bool repeat = key->isAutoRepeat()
            || (press && key->timestamp() != 0 && key->timestamp() == last.release
                && (last.repeating || last.release >= last.down + kShortestRepeatDelay));
        if (press) {
            last.repeating = repeat;
            if (!repeat)
                last.down = key->timestamp();
        } else {
            last.release = key->timestamp();
        }
        if (repeat)
            return false;
        if (press)
            pressed.insert(key->key());
        else if (pressed.remove(key->key()))
            Call([&] { onKeyUp(VirtualKey(key->key()), ShiftOf(key->modifiers())); });
        return false;
    });
}

void FormView::BindDefaultButton(QWidget* window, QAbstractButton* button)
{
    new EventHook(PlatformWindow(window), [button](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Enter in an open list chooses its item.
        if (!IsPlainEnter(static_cast<QKeyEvent*>(event)) || QApplication::activePopupWidget())
            return false;
        const QWidget* focus = QApplication::focusWidget();
        if (focus != button && qobject_cast<const QPushButton*>(focus))
            return false;
        if (!focus || !button->parentWidget()->isAncestorOf(focus))
            return false;
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    });
}

void FormView::BindAccelerators(QWidget* window, QList<QAbstractButton*> byRank)
{
    assignAccelerators = [window, byRank = std::move(byRank)] { AssignAccelerators(window, byRank); };
    // What no accelerator took (a greyed, hidden or covered button's letter)
    // does nothing, as on the desktop, rather than type its letter; AltGr
    // characters come with Ctrl or without Alt and are typed.
    new EventHook(PlatformWindow(window), [](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->modifiers().testFlag(Qt::AltModifier) && !key->modifiers().testFlag(Qt::ControlModifier)
            && !key->text().isEmpty() && key->text().front().isPrint();
    });
}

void FormView::BindAccessibleName(QWidget* widget, std::function<QString()> name, bool tabStop)
{
    AddRenderer([widget, name, tabStop] {
        const QString wanted = name();
        if (widget->accessibleName() != wanted)
            widget->setAccessibleName(wanted);
        if (tabStop)
            widget->setFocusPolicy(wanted.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    });
}

namespace {
QFontMetrics MetricsOf(const QWidget* widget)
{
    return QFontMetrics(widget ? widget->font() : QApplication::font());
}
}

QSize FormView::TextExtent(const TControl& control, const QString& text) const
{
    return MetricsOf(WidgetOf(control)).size(Qt::TextSingleLine, text);
}

QList<int> FormView::WrappedLines(const TControl& control, const QString& text, int width) const
{
    // As a word-wrapped label lays its text out.
    const QWidget* widget = WidgetOf(control);
    QTextLayout layout(text, widget ? widget->font() : QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<int> widths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widths << qCeil(line.naturalTextWidth());
    }
    layout.endLayout();
    return widths;
}

namespace {
// The texts shown are data and users' input: never read as markup.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

void QtDialogs::Information(const QString& text)
{
    render();
    ShowMessage(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtDialogs::Error(const QString& caption, const QString& text)
{
    render();
    ShowMessage(parent, QMessageBox::Critical, caption, text);
}
