// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_rooms.h"

#include "summary.h"
#include "window_fonts.h"

#include <QFontMetrics>

#include <algorithm>

namespace dates_velmor {

namespace {
// The dates list's eight columns: the list's width plus 5, divided by 8.
constexpr int DateListWidth = 679;
constexpr int DateColumn = (DateListWidth + 5) / 8;
// What a column leaves its text, the item's margins taken off.
constexpr int DateColumnMargins = 8;
// The list's sunken border, on each side: Windows draws a list's edge two
// pixels deep, Fusion one.
#ifdef Q_OS_WIN
constexpr int DateListFrame = 2;
#else
constexpr int DateListFrame = 1;
#endif
}

int DateColumnWidth(int widestDate)
{
    const int columns = std::max(1, (widestDate + DateColumnMargins + DateColumn - 1) / DateColumn);
    return std::min(columns * DateColumn, DateListWidth - 2 * DateListFrame);
}

DataTextRooms WindowTextRooms()
{
    const QFont dateGiven = FontOf({.pixels = Points(14), .bold = true, .family = kSansSerif});
    const int questionMark = QFontMetrics(dateGiven).size(Qt::TextSingleLine, QStringLiteral("?")).width();
    return {{FontOf({.pixels = Points(12), .family = kSansSerif}),
             {DateListWidth - 2 * DateListFrame - DateColumnMargins, 0}},
            {FontOf({.pixels = Points(12), .bold = true, .family = kArial}), {531, 54}},
            {FontOf({.pixels = Points(9), .family = kArial}), {LargeurItem, 0}},
            {FontOf({.pixels = Points(12), .bold = true, .family = kSansSerif}),
             {EventGiven.width() - BordStatique, 0}},
            {dateGiven,
             {SearchBoxLeft - DateGivenLeft - BordStatique - QuestionMarkGap - questionMark - QuestionMarkMargins, 0}}};
}

}  // namespace dates_velmor
