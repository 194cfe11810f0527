// The window's keys: the operator's chord, F1 and Escape.
#include "form.h"

namespace carvolin {

void TForm1::FormKeyUp(int key, ShiftState shift)
{
    if (shift.Ctrl && shift.Alt && !shift.Shift && key == kLettreOperateur) {
        btnQuestion.Visible = true;
        btnQuitter.Enabled = true;
        cbxAfficher.Visible = true;
        bAcces = true;
    }
    if (key == VK_F1)
        btnAideClick();
    if (key == VK_ESCAPE) {
        if (cdrMdP.Visible)
            AbandonnerCode();
        else if (cdrInfo.Visible)
            StaticText2Click();
    }
}

}  // namespace carvolin
