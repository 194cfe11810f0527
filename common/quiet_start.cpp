/*
 * Installs a message filter once and keeps the handler it replaced, to which the filter passes
 * whatever it does not drop.
 */
#include "quiet_start.h"

#include <QString>
#include <QtGlobal>

namespace {
QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    previous(type, context, message);
}
}  // namespace

void QuietToolkitStart()
{
    if (!previous)
        previous = qInstallMessageHandler(Filter);
}
