// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the decimal separator the programs read from the regional settings.
#include "texts.h"

#include <cstdio>

int main()
{
    std::fputs(SystemDecimalSeparator().toUtf8().constData(), stdout);
    return 0;
}
