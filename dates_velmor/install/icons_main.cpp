// SPDX-License-Identifier: GPL-3.0-or-later
// The build step that writes Dates_Velmor's desktop icons.
#include "baked_pictures.h"
#include "desktop_icon.h"
#include "desktop_icons.h"

#include <cstdio>

// Hands the shared icon writer a painter for one size, which yields a null image and an error line
// when a needed font is missing.
int main(int argc, char* argv[])
{
    static constexpr NeededFace faces[] = {{"Dancing Script", "fonts-dancingscript"},
                                           {"DejaVu Sans Condensed", "fonts-dejavu-extra"}};
    return WriteDesktopIcons(argc, argv, [](int size) {
        // Qt silently substitutes another family for a missing font, so the faces are checked
        // before painting.
        const QStringList missing = MissingFaces(faces);
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "error: the icon needs %s\n", qPrintable(missing.join(QStringLiteral(", "))));
            return QImage();
        }
        return DatesDesktopIcon(size);
    });
}
