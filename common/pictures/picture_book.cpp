// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_book.h"

#include "picture_tools.h"

// Finds a picture by name and paints it at the ratio asked, greyed for a "/disabled" name.
QImage FindPicture(const PictureBook& book, const QString& name, int ratio)
{
    const QString disabledSuffix = "/disabled";
    const bool disabled = name.endsWith(disabledSuffix);
    const auto found = book.find(disabled ? name.chopped(disabledSuffix.size()) : name);
    if (found == book.end())
        return {};
    if (!disabled)
        return found->second.paint(ratio);
    // A picture without the variant gives a null image, not its coloured self.
    if (found->second.disabled == DisabledVariant::No)
        return {};
    return Greyed(found->second.paint(ratio));
}
