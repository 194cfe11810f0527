// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "baked_pictures.h"
#include "consultation.h"
#include "data.h"
#include "texts.h"

#include <QApplication>

#include <cstdio>

namespace carvolin {

namespace {
// Hands over whether the variable is set as well as its value, since an empty value and an unset
// variable read the same.
ReglageCode CodeDuReglage()
{
    // The code itself is never printed.
    const ReglageCode code =
        LireCodeAcces(qEnvironmentVariable("CARVOLIN_CODE_ACCES"), qEnvironmentVariableIsSet("CARVOLIN_CODE_ACCES"));
    if (!code.avertissement.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(code.avertissement));
    return code;
}
}  // namespace

// Members are built in the header's order, not this list's: random has to precede form, which is
// given what it points to. The dialogs' callback names formView before it exists, so it may run
// only once formView is built.
Programme::Programme(const QStringList& typed)
    : dialogs(&window, [this] { formView.Render(); }), formView(dialogs, application, BakedPicture),
      form({PlacesDonnees(QCoreApplication::applicationDirPath()), typed, CodeDuReglage().code,
            SystemDecimalSeparator(), *random, dialogs, formView, application})
{
    window.Bind(formView, form);
    formView.Call([this] { form.FormCreate(); });
}

}  // namespace carvolin
