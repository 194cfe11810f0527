// SPDX-License-Identifier: GPL-3.0-or-later
#include "handler.h"

// Adds a full stop unless the message is empty or ends in a character such as "!" or ")".
QString WithFinalStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
