// SPDX-License-Identifier: GPL-3.0-or-later
#include "up_down_box.h"

#include <algorithm>

UpDownBox::UpDownBox(QWidget* parent, int digits) : QSpinBox(parent), digits(digits)
{
    // Wrapping stays off so that stepping past a bound stops there: in a range of 5 to 20, going
    // up from 20 stays at 20.
    setWrapping(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State UpDownBox::validate(QString& text, int&) const
{
    // Checked by hand: a regular expression would load its engine at start-up.
    const qsizetype sign = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    // An empty text or a lone sign passes this test too, since no character is left to fail it.
    // toInt then rejects it below and it stays Intermediate, so typing can go on.
    const bool number = std::all_of(text.cbegin() + sign, text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (text.size() > digits || !number)
        return QValidator::Invalid;
    bool ok = false;
    const int value = text.toInt(&ok);
    // A number out of range is Intermediate rather than Invalid: with a range of 5 to 20, "1" must
    // be accepted on the way to "12".
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// A text that does not parse is left untouched, which leaves the correction mode set in the
// constructor to restore the previous value.
void UpDownBox::fixup(QString& text) const
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        text = QString::number(std::clamp(value, minimum(), maximum()));
}
