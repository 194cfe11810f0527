// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <stdexcept>

// An error raised by a platform operation (a file that cannot be opened, a text
// that is not an integer, a list index out of range). It stops the handler that
// raised it; RunHandler shows it.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    const QString& Message() const { return text; }

private:
    QString text;
};
