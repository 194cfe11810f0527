// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt gives two visible, enabled buttons with the same accelerator letter to
// neither: Alt+letter only moves the focus between them. Here each letter
// shown belongs to one button at a time: the first, by rank, that is shown,
// enabled and not covered by a panel in front. Captions stay as they are.
#include <QList>

class QAbstractButton;
class QWidget;

void AssignAccelerators(const QWidget* window, const QList<QAbstractButton*>& byRank);
