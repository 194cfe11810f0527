#include "up_down_box.h"

#include <QRegularExpression>

#include <algorithm>

UpDownBox::UpDownBox(QWidget* parent, int digits) : QSpinBox(parent), digits(digits)
{
    setWrapping(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State UpDownBox::validate(QString& text, int&) const
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]*$"));
    if (text.size() > digits || !number.match(text).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void UpDownBox::fixup(QString& text) const
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        text = QString::number(std::clamp(value, minimum(), maximum()));
}
