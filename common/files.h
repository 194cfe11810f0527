// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files from outside read with bounds, and the system's causes of failure as
// a French desktop words them.
#include <QByteArray>
#include <QString>

// No quiz comes near this (the shipped ones are under 16 Ko; the benchmarks'
// 20,000 lines make 3 Mo); a larger file is refused before it is read.
inline constexpr qint64 kDataFileMaxBytes = 4 * 1024 * 1024;

// Reads a whole regular file of at most maxBytes. Anything else (a missing
// file, a folder, a device such as /dev/zero, a FIFO, a larger file) returns
// false with one French sentence, without its final period, as the cause.
// A FIFO is never waited for.
bool ReadFileBytes(const QString& path, QByteArray& bytes, QString& cause, qint64 maxBytes = kDataFileMaxBytes);

// A size as a teacher reads it: "512 octets", "37 Ko", "100 Mo".
QString SizeAsShown(qint64 bytes);

// The system's error number as one French sentence, without its final period.
QString SystemCause(int error);
