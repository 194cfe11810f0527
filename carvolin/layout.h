// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements quiz's window as data: every widget's row in creation
// order, the keyboard focus order, and the marks of the answer fields.
#include "layout_table.h"

#include <span>

namespace carvolin {

std::span<const Row> LayoutRows();
std::span<const TabList> TabOrder();
// The mark pictures, in the order of the answer fields.
std::span<const char* const> Marks();

}  // namespace carvolin
