// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls.h"

#include <QList>
#include <QSize>
#include <QString>

// Size of a text in the font of a control, for controls that fit themselves
// to their text. The window measures with the widget's font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual QSize TextExtent(const TControl& control, const QString& text) const = 0;
    // The width of each line of the text wrapped at word breaks within `width`.
    virtual QList<int> WrappedLines(const TControl& control, const QString& text, int width) const = 0;
};
