// The build step that writes Dates_Velmor's desktop icons: the window icon's
// own drawing, recorded as a vector picture.
#include "desktop_icons.h"
#include "pictures.h"

int main(int argc, char* argv[])
{
    return WriteDesktopIcons(argc, argv, [] { return SvgOfPainting({32, 32}, PaintDatesIcon); });
}
