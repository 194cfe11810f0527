// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_view.h"

#include "../handler.h"
#include "accessibility.h"

#include <QApplication>

#include <algorithm>
#include <utility>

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
    const QString fresh = speech.Take(before || focus);
    // News is read with the control that is about to take the focus; written
    // there first, it raises no event of its own.
    QWidget* target = Presented(focus);
    const bool withFocus = !fresh.isEmpty() && target && target != before;
    if (withFocus)
        speech.Describe(target, fresh);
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
    QWidget* window = widgets.isEmpty() ? nullptr : widgets.cbegin().value()->window();
    if (!fresh.isEmpty() && !heardWithFocus) {
        speech.Undescribe();
        speech.Announce(window, fresh);
    }
    if (!application.Announcement.isEmpty())
        speech.Announce(window, std::exchange(application.Announcement, QString()));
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

// A control that another lies over (a panel shown above it) can be neither
// seen nor clicked, and on the desktop Tab does not reach it either.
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

void FormView::BindSpeech(std::function<QString()> news)
{
    speech.Listen(this, std::move(news));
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

void FormView::BindAccessibleName(QWidget* widget, std::function<QString()> name, bool tabStop)
{
    AddRenderer([widget, name, tabStop] {
        const QString wanted = name();
        if (widget->accessibleName() != wanted)
            SetAccessibleName(widget, wanted);
        if (tabStop)
            widget->setFocusPolicy(wanted.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    });
}
