// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include "accessibility.h"

#include <QApplication>

// Keeps track of the news last told and of the control whose description currently carries it.
// Listen() sets the source that Take() asks, and must come first, since Take() returns nothing
// without one. Describe() borrows a control's description until Undescribe() puts its own back.
void Speech::Listen(QObject* context, std::function<QString()> newsOfTheForm)
{
    news = std::move(newsOfTheForm);
    // The connection ends with context but uses this, so the Speech must live at least as long as
    // context.
    QObject::connect(qApp, &QApplication::focusChanged, context, [this](QWidget* old, QWidget* now) {
        // A message box over the window leaves the news for the focus's return.
        if (old && Presented(old) == described && Presented(now) != described && now && now->window() == old->window())
            Undescribe();
        // The news of the start-up waits for the window's first focus.
        if (!old && now)
            if (const QString fresh = Take(true); !fresh.isEmpty())
                Describe(Presented(now), fresh);
    });
}

QString Speech::Take(bool heard)
{
    if (!news)
        return {};
    const QString now = news();
    // Unheard news is not recorded as spoken, so a later call can still return it.
    if (now == spoken || (!heard && !now.isEmpty()))
        return {};
    spoken = now;
    if (now.isEmpty())
        Undescribe();
    return now;
}

void Speech::Describe(QWidget* control, const QString& text)
{
    // Skipped for the same control; otherwise the news already there would be saved as its own
    // description.
    if (described != control) {
        Undescribe();
        described = control;
        describedOwnDescription = control->accessibleDescription();
    }
    SetAccessibleDescription(control, text);
}

void Speech::Undescribe()
{
    if (described)
        SetAccessibleDescription(described, describedOwnDescription);
    described = nullptr;
}

void Speech::Announce(QWidget* window, const QString& text)
{
    if (!herald && window) {
        herald = new QWidget(window);
        ExposeAsNotification(herald);
        herald->setGeometry(0, 0, 0, 0);
    }
    if (!herald)
        return;
    // Showing a visible widget does nothing, so it is hidden first.
    herald->hide();
    herald->setAccessibleName(text);
    herald->show();
}
