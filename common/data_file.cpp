#include "data_file.h"

#include <QDir>
#include <QFileInfo>

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
#ifndef Q_OS_WIN
    // A case-blind file system (Windows) finds any case here; its listing
    // gives the name as saved, which the messages show.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
#endif
    const QStringList matches =
        dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return dir.filePath(matches.isEmpty() ? name : matches.front());
}
