// SPDX-License-Identifier: GPL-3.0-or-later
#include "files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Reads a whole file into memory within a size bound and words each failure as a French sentence.
// ReadFileBytes has a Windows version built on QFile and another built on a file descriptor; both
// refuse what is not a regular file or is too large before reading, then check the bound again on
// what was read. System errors go through SystemCause, the two refusals through NotRegular and
// TooLarge. Sizes are rounded up to whole units, so 4194305 bytes, one over 4 Mo, show as 5 Mo
// rather than as the limit itself.
QString SizeAsShown(qint64 bytes)
{
    constexpr qint64 ko = 1024;
    // French keeps the singular for 0 as for 1: "0 octet", "1 octet", "2 octets".
    if (bytes < ko)
        return QStringLiteral("%1 octet%2").arg(bytes).arg(bytes > 1 ? QStringLiteral("s") : QString());
    if (bytes < ko * ko)
        return QStringLiteral("%1 Ko").arg((bytes + ko - 1) / ko);
    return QStringLiteral("%1 Mo").arg((bytes + ko * ko - 1) / (ko * ko));
}

QString SystemCause(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("Le fichier spécifié est introuvable");
    case ENOTDIR:
        return QStringLiteral("Un élément du chemin d'accès n'est pas un dossier");
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("Espace insuffisant sur le disque");
    case EROFS:
        return QStringLiteral("Le disque est protégé en écriture");
    case EISDIR:
        return QStringLiteral("C'est un dossier, pas un fichier");
    case EEXIST:
        return QStringLiteral("Un fichier de ce nom existe déjà");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("C'est un lien symbolique, qui n'est pas suivi");
#endif
    case ENAMETOOLONG:
        return QStringLiteral("Le nom du fichier est trop long");
    case EIO:
        return QStringLiteral("Erreur de lecture ou d'écriture sur le disque");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Trop de fichiers sont ouverts");
    case EBUSY:
        return QStringLiteral("Le fichier est utilisé par un autre programme");
    }
    return QStringLiteral("Erreur du système n° %1").arg(error);
}

namespace {
QString NotRegular()
{
    return QStringLiteral(
        "Ce n'est pas un fichier ordinaire (un dossier, un périphérique ou un tube), il n'est pas lu");
}

QString TooLarge(qint64 size, qint64 maxBytes)
{
    return QStringLiteral("Il fait %1, plus que tout quiz : %2 au plus").arg(SizeAsShown(size), SizeAsShown(maxBytes));
}
}  // namespace

#ifdef Q_OS_WIN
bool ReadFileBytes(const QString& path, QByteArray& bytes, QString& cause, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        cause = SystemCause(ENOENT);
        return false;
    }
    if (!info.isFile()) {
        cause = NotRegular();
        return false;
    }
    if (info.size() > maxBytes) {
        cause = TooLarge(info.size(), maxBytes);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cause = SystemCause(EACCES);
        return false;
    }
    // Asks for one byte past the bound: a file that has grown since its size was checked then
    // gives more than maxBytes and is refused below, instead of passing as a truncated whole.
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        cause = SystemCause(EIO);
        return false;
    }
    if (bytes.size() > maxBytes) {
        cause = TooLarge(bytes.size(), maxBytes);
        return false;
    }
    return true;
}
#else
bool ReadFileBytes(const QString& path, QByteArray& bytes, QString& cause, qint64 maxBytes)
{
    // Not blocking, so that opening a FIFO returns at once; what was opened
    // is what is checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        cause = SystemCause(errno);
        return false;
    }
    // The cause is worded from errno before fail is entered, so the close inside it cannot
    // overwrite the error number. Every failure while the descriptor is open leaves through here.
    const auto fail = [&](const QString& why) {
        ::close(fd);
        cause = why;
        return false;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(SystemCause(errno));
    if (!S_ISREG(info.st_mode))
        return fail(NotRegular());
    if (info.st_size > maxBytes)
        return fail(TooLarge(info.st_size, maxBytes));
    // A file that grows while it is read stops at the bound all the same.
    QByteArray read(static_cast<qsizetype>(info.st_size + 1), Qt::Uninitialized);
    // The buffer starts one byte larger than the file: a 10-byte file fills 10 of 11, and the next
    // read returns 0 without the buffer having to grow.
    qsizetype total = 0;
    while (total <= maxBytes) {
        // Reached when the file holds more than its stated size. Doubling from at least 1 and
        // stopping at maxBytes + 1 always leaves room here, since total is at most maxBytes; a
        // read of 0 therefore means the end of the file, not a full buffer.
        if (total == read.size())
            read.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, read.size() * 2)));
        const ssize_t n = ::read(fd, read.data() + total, static_cast<size_t>(read.size() - total));
        // A signal came before any byte was read: the same read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(SystemCause(errno));
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > maxBytes) {
        cause = TooLarge(total, maxBytes);
        return false;
    }
    // Drops the unused end of the buffer, whose bytes were never initialised. The caller's bytes
    // are assigned only now, so a failure leaves them as they were.
    read.truncate(total);
    bytes = read;
    return true;
}
#endif
