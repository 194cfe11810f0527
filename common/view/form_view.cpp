#include "form_view.h"

#include "../handler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {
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
}

void FormView::Call(const std::function<void()>& handler)
{
    RunHandler(dialogs, application.Title, handler);
    Render();
    if (application.TerminateRequested && !quitPosted) {
        quitPosted = true;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void FormView::Render()
{
    for (const auto& renderer : renderers)
        renderer();
    ApplyStackingAndFocus();
}

void FormView::ApplyStackingAndFocus()
{
    std::vector<std::pair<int, QWidget*>> raised;
    std::pair<int, QWidget*> focus{appliedFocus, nullptr};
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        if (it.key()->ZOrderStamp > appliedZOrder)
            raised.emplace_back(it.key()->ZOrderStamp, it.value());
        if (it.key()->FocusStamp > focus.first)
            focus = {it.key()->FocusStamp, it.value()};
    }
    std::sort(raised.begin(), raised.end());
    for (const auto& [stamp, widget] : raised) {
        widget->raise();
        appliedZOrder = std::max(appliedZOrder, stamp);
    }
    if (focus.second) {
        appliedFocus = focus.first;
        focus.second->setFocus(Qt::OtherFocusReason);
    }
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
    widget->setEditable(true);
    widget->setInsertPolicy(QComboBox::NoInsert);
    widget->setCompleter(nullptr);
    connect(widget, &QComboBox::activated, this, [this, widget, &control, onClick, onChange](int index) {
        control.ItemIndex = index;
        control.Text = widget->itemText(index);
        Call([&] {
            if (onClick)
                onClick();
            if (onChange)
                onChange();
        });
    });
    connect(widget->lineEdit(), &QLineEdit::textEdited, this, [this, &control, onChange](const QString& text) {
        control.Text = text;
        control.ItemIndex = -1;
        Call([&] {
            if (onChange)
                onChange();
        });
    });
    AddRenderer([widget, &control, selStart = -1]() mutable {
        const QSignalBlocker blocker(widget);
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i)
            shown << widget->itemText(i);
        if (shown != control.Items) {
            widget->clear();
            widget->addItems(control.Items);
        }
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

void FormView::BindListBox(QListWidget* widget, TListBox& control, std::function<void()> onClick,
                           std::function<void()> onDoubleClick)
{
    Bind(widget, control);
    connect(widget, &QListWidget::itemSelectionChanged, this, [this, widget, &control, onClick] {
        const auto selected = widget->selectedItems();
        control.ItemIndex = selected.isEmpty() ? -1 : widget->row(selected.front());
        Call([&] {
            if (onClick)
                onClick();
        });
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

QSize FormView::TextExtent(const TControl& control, const QString& text) const
{
    const QWidget* widget = WidgetOf(control);
    const QFontMetrics metrics(widget ? widget->font() : QApplication::font());
    return metrics.size(Qt::TextSingleLine, text);
}

void QtDialogs::Information(const QString& text)
{
    render();
    QMessageBox::information(parent, QStringLiteral("Information"), text);
}

void QtDialogs::Error(const QString& caption, const QString& text)
{
    render();
    QMessageBox::critical(parent, caption, text);
}
