// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_start.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {
QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    // The zip reader's own words on a damaged file, which the converter
    // reports in French.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QZip: ")))
        return;
#ifdef Q_OS_WIN
    // The toolkit's own notes (qt.qpa.windows on the screen's scaling, ...)
    // would reach the console a program is started from.
    if (type != QtFatalMsg && context.category && std::strncmp(context.category, "qt.", 3) == 0)
        return;
#endif
    previous(type, context, message);
}
}  // namespace

void QuietToolkitStart()
{
    if (!previous)
        previous = qInstallMessageHandler(Filter);
}
