// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QWidget;

// The window keeps its own size in the page where it has the room, and is
// scaled down as a whole, keeping its proportions, into a smaller page (a
// tablet, a small browser window), again whenever the page changes size; it
// stays centred. Qt draws it at the scale itself, at the screen's density, so
// it stays sharp; the pictures at 2× where that density asks for them.
void FitIntoPage(QWidget& window);
