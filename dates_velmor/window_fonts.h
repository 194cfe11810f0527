#pragma once
// Fonts the layout names by their Windows faces; sizes are points at 96 dpi.
#include <QFont>

namespace dates_velmor {

enum Style { Regular = 0, Bold = 1, Italic = 2, StrikeOut = 4 };
inline constexpr char SansSerif[] = "MS Sans Serif";
inline constexpr char Arial[] = "Arial";
inline constexpr char Script[] = "French Script MT";

QFont FontOf(const char* family, int points, int style = Regular);

// The faces the layout names, mapped to free ones that Linux has.
void SubstituteFonts();

}  // namespace dates_velmor
