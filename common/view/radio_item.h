// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An item of a group of options, which a click anywhere in its box chooses,
// as on the desktop; Qt's own takes it only on the round mark or the text, so
// a click beside a short caption did nothing.
#include <QRadioButton>

class RadioItem : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
