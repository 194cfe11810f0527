// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that, while it has the keyboard focus, shows it as the style shows
// it on a button: a 1-pixel dotted rectangle just inside its edge. A label
// without the focus paints as a plain one.
#include <QLabel>

class FocusFrameLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
