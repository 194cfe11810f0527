#include "quiet_start.h"

#include <QString>
#include <QtGlobal>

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
    previous(type, context, message);
}
}  // namespace

void QuietToolkitStart()
{
    if (!previous)
        previous = qInstallMessageHandler(Filter);
}
