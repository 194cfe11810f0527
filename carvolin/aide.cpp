// The help panel: F1 or "Aide" opens it, a click or Escape closes it.
#include "form.h"

namespace carvolin {

void TForm1::btnAideClick()
{
    cdrInfo.Visible = true;
    cdrInfo.BringToFront();
}

void TForm1::StaticText2Click()
{
    cdrInfo.Visible = false;
}

}  // namespace carvolin
