// SPDX-License-Identifier: GPL-3.0-or-later
// Quitter, and the window's close, which the lock refuses with it.
#include "form.h"

namespace carvolin {

void TForm1::btnQuitterClick()
{
    env.application.Terminate();
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    // The lock keeps a pupil in the quiz: the window's close (Alt+F4, the
    // title bar) is refused for as long as Quit is, until the operator chord.
    CanClose = btnQuitter.Enabled;
    // A pupil who cannot see the window hears that it stayed.
    if (!CanClose)
        env.application.Announce(QStringLiteral("Carvolin reste ouvert : la fermeture est verrouillée."));
}

}  // namespace carvolin
