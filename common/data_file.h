// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The path of the file named name in folder, the case of the name ignored (a
// file copied from Windows may be called CARVOLIN.TXN): the exact name when it
// is there, else the first match in alphabetical order, else folder/name.
QString FindFileIgnoringCase(const QString& folder, const QString& name);
