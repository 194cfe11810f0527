// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number box and its up-down arrows as one spin box. A typed number
// outside the range is brought to the nearest bound when the typing ends,
// rather than silently refused; a text that is no number leaves the last value.
#include <QSpinBox>

class UpDownBox : public QSpinBox {
public:
    // At most `digits` characters, each a digit or, first, a sign.
    explicit UpDownBox(QWidget* parent, int digits = 2);
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    int digits;
};
