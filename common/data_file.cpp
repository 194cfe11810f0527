// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file.h"

#include <QDir>
#include <QFileInfo>

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList matches =
        dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return dir.filePath(matches.isEmpty() ? name : matches.front());
}
