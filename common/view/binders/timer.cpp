// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"

#include <QTimer>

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
