// The start-up switches: /V locks the window, /O opens the data.
#include "form.h"

namespace carvolin {

void TForm1::AppliquerCommutateurs()
{
    bAcces = false;
    if (env.arguments.isEmpty())
        return;
    const QString& premier = env.arguments.front();
    if (premier == QStringLiteral("/V")) {
        btnQuitter.Enabled = false;
        btnQuestion.Visible = false;
        cbxAfficher.Visible = false;
    }
    if (premier == QStringLiteral("/O"))
        bAcces = true;
}

}  // namespace carvolin
