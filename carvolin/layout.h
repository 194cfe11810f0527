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
// The caption that names each answer box on the window, and the map's
// legend, which names the map: {label, what it names}.
struct FieldLabel {
    const char* label;
    const char* box;
};
std::span<const FieldLabel> FieldLabels();

}  // namespace carvolin
