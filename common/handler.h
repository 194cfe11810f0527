// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs.h"
#include "platform_error.h"

#include <QString>
#include <utility>

// A full stop is added when the message's last character comes after "." in
// character order (a letter, a digit).
QString WithFinalStop(const QString& message);

// Runs one event handler. A PlatformError stops it where it was raised, without
// undoing anything, and shows the error box with the application title as
// caption; the program then goes on. Returns false when the handler stopped.
template <class Handler>
bool RunHandler(Dialogs& dialogs, const QString& applicationTitle, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const PlatformError& error) {
        dialogs.Error(applicationTitle, WithFinalStop(error.Message()));
        return false;
    }
}
