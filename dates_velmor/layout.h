// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history-dates quiz's window as data: every widget's row in creation
// order, which is also their stacking order, and the keyboard focus order.
#include "layout_table.h"

#include <span>

namespace dates_velmor {

std::span<const Row> LayoutRows();
std::span<const TabList> TabOrder();

}  // namespace dates_velmor
