// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Series of questions: the draw and the end-of-series message.
#include "random.h"

#include <QString>

namespace carvolin {

// A line index from 1 to sTirages.size() - 1 whose mark is still "0", drawn as
// random(count - 1) + 1 again and again; -1 when every line has been drawn.
int TirerLigne(RandomSource& random, const QString& sTirages);

// The appreciation of a series score out of 10.
QString Appreciation(double rTotal);
// The end-of-series message; scoreTexte is the score as shown, with its unit.
QString MessageBilan(const QString& scoreTexte, double rTotal);

}  // namespace carvolin
