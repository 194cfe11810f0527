// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "line_list.h"
#include "platform_error.h"
#include "texts.h"

#include <algorithm>

namespace {
// Changes the controls' state without touching a widget. Raise and focus requests take rising
// numbers from this one counter, shared by all controls, so the larger stamp is the later request
// and 0 means none was made. A sorted combo box uses the same comparison to insert one item and to
// order a whole list.
int nextStamp = 0;
}

void TControl::BringToFront()
{
    ZOrderStamp = ++nextStamp;
}

void TControl::SetFocus()
{
    FocusStamp = ++nextStamp;
}

const QString& TItemsControl::Item(int index) const
{
    if (index < 0 || index >= Items.size())
        throw PlatformError(ListIndexError(index));
    return Items[index];
}

void TComboBox::AddItem(const QString& item)
{
    if (!Sorted) {
        Items.append(item);
        return;
    }
    // Finds the place after the items that compare equal, so duplicates keep their order of
    // arrival.
    const auto place = std::upper_bound(Items.begin(), Items.end(), item, AlphabeticallyBefore);
    Items.insert(place, item);
}

void TComboBox::SetItems(const QStringList& items)
{
    Items = items;
    if (Sorted)
        std::stable_sort(Items.begin(), Items.end(), AlphabeticallyBefore);
}

void TComboBox::SetSorted(bool sorted)
{
    Sorted = sorted;
    SetItems(Items);
}

int TComboBox::IndexOf(const QString& text) const
{
    return IndexOfIgnoringCase(Items, text);
}

void TComboBox::SelectItem(int index)
{
    ItemIndex = index;
    Text = index >= 0 && index < Items.size() ? Items[index] : QString();
}

void TComboBox::SetText(const QString& text)
{
    Text = text;
    // Case counts here, unlike in IndexOf: "paris" does not choose "Paris" and gives -1.
    ItemIndex = static_cast<int>(Items.indexOf(text));
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == Checked)
        return;
    // Stored before the handler runs, so that OnClick reads the new state.
    Checked = checked;
    if (OnClick)
        OnClick();
}
