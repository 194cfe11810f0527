// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_start.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler previous = nullptr;

constexpr char kNoDisplay[] =
    "Impossible d'ouvrir la fenêtre : aucun écran n'est accessible (ni la variable DISPLAY ni la variable "
    "WAYLAND_DISPLAY ne désignent un affichage en marche). Lancez le programme depuis une session graphique.\n";

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    // The zip reader's own words on a damaged file, which the converter
    // reports in French.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QZip: ")))
        return;
    // No display to open a window on (none named, or a server gone): the
    // toolkit would abort, leaving a core; the person is told why, in French.
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        std::fputs(kNoDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    previous(type, context, message);
}
}  // namespace

void QuietToolkitStart()
{
    if (!previous)
        previous = qInstallMessageHandler(Filter);
}
