// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the binders of several kinds of control share.
#include "../../controls.h"

#include <QPalette>

class QColor;
class QString;
class QWidget;

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The layout gives the fixed captions; a caption the form already holds wins.
void TakeCaption(TTextControl& control, const QString& layoutCaption);

void SetBackground(QWidget* widget, const QColor& colour);
