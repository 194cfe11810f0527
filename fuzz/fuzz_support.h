// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs' fuzz targets share: the input written as the program's
// data file, and a check that stops the run where an invariant breaks.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Writes the input as <folder>/<name> and returns the folder.
inline QString WriteDataFile(const char* name, const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    QFile file(dir.filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return dir.path();
}

inline void Verifier(bool condition)
{
    if (!condition)
        std::abort();
}
