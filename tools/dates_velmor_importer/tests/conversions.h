#pragma once
// The converter's two ways, on the window's own fonts and sizes.
#include "commands.h"
#include "text_rooms.h"

namespace dates_velmor::test {

// A text the window would cut is a warning.
inline const Conversion& Souple()
{
    static const DataTextRooms rooms = WindowTextRooms();
    static const Conversion conversion{rooms, false, {}};
    return conversion;
}

// It is a refusal, as for the shipped data.
inline const Conversion& Strict()
{
    static const Conversion conversion{Souple().rooms, true, {}};
    return conversion;
}

}  // namespace dates_velmor::test
