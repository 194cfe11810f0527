// SPDX-License-Identifier: GPL-3.0-or-later
#include "safe_files.h"

#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dates_velmor {

namespace {}  // namespace

namespace {
// Writes and removes files without going through a link put in the place of the folder, with one
// implementation for Windows and one for POSIX systems. On POSIX, OuvrirDossier opens the folder
// once and checks it through its descriptor; writing and removing then work relative to that
// descriptor, so the folder checked is the folder used. A new file is built under a temporary name
// and renamed into place when complete. Failures return false with a French sentence in `erreur`.
QString DossierIntrouvable(const QString& chemin)
{
    return QStringLiteral("%1 : impossible de l'écrire (Le chemin d'accès spécifié est introuvable)").arg(chemin);
}
}  // namespace

QString MessageLien(const QString& chemin)
{
    return QStringLiteral(
               "%1 est un lien symbolique : il n'est pas suivi, rien n'y est écrit ni supprimé ; "
               "supprimez ce lien ou remplacez-le par un vrai dossier ou fichier")
        .arg(chemin);
}

#ifdef Q_OS_WIN
// Windows has no owner and mode bits of this kind; its links (junctions,
// symbolic links) are refused all the same.
Nature NatureDe(const QString& chemin)
{
    const QFileInfo info(chemin);
    // Links are tested before existence, because exists() follows a link and would report a
    // dangling one as absent.
    if (info.isSymLink() || info.isJunction())
        return Nature::Lien;
    if (!info.exists())
        return Nature::Absent;
    return info.isFile() ? Nature::Fichier : Nature::Autre;
}

bool CreerDossier(const QString& dossier, Exigence, QString& erreur)
{
    if (QDir().mkpath(dossier))
        return true;
    bool fichierAuDessus = false;
    // mkpath gives no cause, so the parents are walked up to the root, which is its own
    // absolutePath. If C:/a is a file, creating C:/a/b is reported as ENOTDIR; otherwise EACCES is
    // assumed.
    for (QString haut = dossier; QFileInfo(haut).absolutePath() != haut; haut = QFileInfo(haut).absolutePath())
        fichierAuDessus = fichierAuDessus || QFileInfo(haut).isFile();
    erreur = QStringLiteral("%1 : impossible de créer ce dossier (%2)")
                 .arg(dossier, SystemCause(fichierAuDessus ? ENOTDIR : EACCES));
    return false;
}

bool VerifierDossier(const QString& dossier, Exigence, QString& erreur, QString&)
{
    // A folder that is absent passes too; only a link is refused here.
    if (NatureDe(dossier) != Nature::Lien)
        return true;
    erreur = MessageLien(dossier);
    return false;
}

bool EcrireSansLien(const QString& chemin, const QByteArray& octets, Exigence, QString& erreur, QString&)
{
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (NatureDe(dossier) == Nature::Lien) {
        erreur = MessageLien(dossier);
        return false;
    }
    QSaveFile fichier(chemin);
    // Without this, QSaveFile could fall back to writing straight into the target when it cannot
    // create its temporary file, and a failure midway would leave a damaged file.
    fichier.setDirectWriteFallback(false);
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.commit())
        return true;
    if (!QFileInfo(dossier).isDir())
        erreur = DossierIntrouvable(chemin);
    else
        erreur = QStringLiteral("%1 : impossible de l'écrire (%2)")
                     .arg(chemin, SystemCause(fichier.error() == QFileDevice::ResourceError ? ENOSPC : EACCES));
    return false;
}

bool RetirerSansLien(const QString& dossier, const QString& nom, Exigence, QStringList& retires, QString& erreur)
{
    if (NatureDe(dossier) == Nature::Lien) {
        erreur = MessageLien(dossier);
        return false;
    }
    const QDir dir(dossier);
    // QDir::System makes the listing include broken links, which would otherwise be passed over.
    for (const QString& trouve : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (trouve.compare(nom, Qt::CaseInsensitive) != 0)
            continue;
        if (!QFile::remove(dir.filePath(trouve))) {
            erreur =
                QStringLiteral("%1 : impossible de le supprimer (%2)").arg(dir.filePath(trouve), SystemCause(EACCES));
            // Stops at the first failure; the names already removed stay in `retires`.
            return false;
        }
        retires << trouve;
    }
    return true;
}
#else
namespace {
// Paths in the form system calls expect. The result is a temporary, so its constData() is valid
// only within the call it is passed to.
QByteArray Octets(const QString& chemin)
{
    return QFile::encodeName(chemin);
}

QString Cause(const QString& chemin, const char* action, int erreur)
{
    return QStringLiteral("%1 : impossible de %2 (%3)").arg(chemin, QString::fromUtf8(action), SystemCause(erreur));
}

// A folder descriptor that closes itself.
class Dossier {
public:
    explicit Dossier(int fd) : fd(fd) {}
    ~Dossier()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor twice, perhaps after the number had been reused for
    // another file.
    Dossier(const Dossier&) = delete;
    Dossier& operator=(const Dossier&) = delete;
    int fd;
};

// The user's own group, named after the user, that Debian gives each user
// (with a umask of 002): a folder it may write is the user's alone.
bool GroupePrive(gid_t groupe)
{
    // Three things must hold: the group is the user's primary one, bears the user's name and lists
    // no other member. An account or group that cannot be looked up counts as shared.
    const passwd* compte = ::getpwuid(::geteuid());
    const group* entree = ::getgrgid(groupe);
    return compte && entree && groupe == compte->pw_gid && qstrcmp(entree->gr_name, compte->pw_name) == 0
        && (!entree->gr_mem || !entree->gr_mem[0]);
}

// Reading lists a folder and execution lets one pass through it; both are needed, for group and
// others (0055).
constexpr mode_t kLisibleParTous = S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;

// Opens the folder without following a link in its place, and checks it.
// -1 with the sentence in `erreur` when it cannot serve; ENOENT is left in
// errno for a folder that does not exist.
int OuvrirDossier(const QString& dossier, Exigence exigence, QString& erreur, QString& reparation)
{
    // O_NOFOLLOW guards the last part of the path only. The checks below use this descriptor
    // rather than the path, so swapping the folder afterwards does not change what was checked.
    const int fd = ::open(Octets(dossier).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Saved before lstat can overwrite it, and put back below because callers test errno for
        // ENOENT.
        const int cause = errno;
        struct stat lien {};
        if (::lstat(Octets(dossier).constData(), &lien) == 0 && S_ISLNK(lien.st_mode))
            erreur = MessageLien(dossier);
        else
            erreur = Cause(dossier, "ouvrir ce dossier", cause);
        errno = cause;
        return -1;
    }
    if (exigence == Exigence::Aucune)
        return fd;
    // Closes the descriptor on each refusal below; it is disarmed at the end, when the descriptor
    // goes to the caller.
    Dossier ouvert(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        erreur = Cause(dossier, "ouvrir ce dossier", errno);
        return -1;
    }
    if (info.st_uid != ::geteuid()) {
        erreur = QStringLiteral("le dossier %1 appartient à un autre utilisateur : rien n'y est écrit ni supprimé")
                     .arg(dossier);
        return -1;
    }
    // Mode 0775 with the user's private group passes for AMoi but not for PourTous; 0777 is
    // refused for both.
    if ((info.st_mode & S_IWOTH)
        || ((info.st_mode & S_IWGRP) && !(exigence == Exigence::AMoi && GroupePrive(info.st_gid)))) {
        erreur = QStringLiteral(
                     "le dossier %1 est modifiable par d'autres utilisateurs, qui auraient pu y placer un lien : "
                     "rien n'y est écrit ni supprimé (chmod go-w %1 le protège)")
                     .arg(dossier);
        return -1;
    }
    if (exigence == Exigence::PourTous && (info.st_mode & kLisibleParTous) != kLisibleParTous) {
        // Bits are only added: 0700 and 0750 both become 0755, and special bits such as setgid are
        // kept.
        if (::fchmod(fd, (info.st_mode & 07777) | kLisibleParTous) != 0) {
            erreur = Cause(dossier, "rendre ce dossier lisible par tous", errno);
            return -1;
        }
        reparation = QStringLiteral(
                         "le dossier %1 n'était pas lisible par tous les utilisateurs : il l'est "
                         "maintenant")
                         .arg(dossier);
    }
    // For all, every folder above must let the pupils through.
    if (exigence == Exigence::PourTous)
        for (QString haut = dossier; QFileInfo(haut).absolutePath() != haut;) {
            haut = QFileInfo(haut).absolutePath();
            struct stat au_dessus {};
            // Passing through a folder needs execution, not reading: a parent of mode 0711 is
            // accepted, one of 0750 refused.
            if (::stat(Octets(haut).constData(), &au_dessus) == 0 && !(au_dessus.st_mode & S_IXOTH)) {
                erreur = QStringLiteral(
                             "le dossier %1 est fermé aux autres utilisateurs : les élèves ne "
                             "pourraient pas lire le quiz")
                             .arg(haut);
                return -1;
            }
        }
    // Ownership passes to the caller, so the guard must no longer close it.
    ouvert.fd = -1;
    return fd;
}

// A hidden name with 64 random bits in 16 hexadecimal digits, padded with zeros, so that two runs
// at once do not meet on the same name.
QString NomTemporaire(const QString& nom)
{
    return QStringLiteral(".%1.%2").arg(nom).arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
}

bool ToutEcrire(int fd, const QByteArray& octets)
{
    qsizetype fait = 0;
    while (fait < octets.size()) {
        // write may take fewer bytes than asked, so it resumes from `fait`. An interrupted call is
        // tried again; a result of 0 counts as failure, so the loop cannot turn forever.
        const ssize_t n = ::write(fd, octets.constData() + fait, static_cast<size_t>(octets.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fait += n;
    }
    return true;
}

mode_t ModeHabituel()
{
    // The umask can be read only by setting it, so it is put back at once. It belongs to the whole
    // process: another thread creating a file in between would do so with no mask. A umask of 022
    // gives 0644, 002 gives 0664.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}
}  // namespace

Nature NatureDe(const QString& chemin)
{
    struct stat info {};
    // Any failure of lstat counts as absent, not only a missing name.
    if (::lstat(Octets(chemin).constData(), &info) != 0)
        return Nature::Absent;
    if (S_ISLNK(info.st_mode))
        return Nature::Lien;
    return S_ISREG(info.st_mode) ? Nature::Fichier : Nature::Autre;
}

bool CreerDossier(const QString& dossier, Exigence exigence, QString& erreur)
{
    // Made absolute and cleaned of "." and ".." so that the parts can be created one after another
    // from the root.
    const QString propre = QDir::cleanPath(QDir(dossier).absolutePath());
    const QStringList parties = propre.split(u'/', Qt::SkipEmptyParts);
    QString chemin;
    for (const QString& partie : parties) {
        chemin += u'/' + partie;
        const mode_t mode = exigence == Exigence::PourTous ? 0755 : 0700;
        // Tried without looking first; EEXIST is the normal answer for the upper folders, which
        // keep the mode they have. Only a folder made here gets the chmod.
        if (::mkdir(Octets(chemin).constData(), mode) == 0) {
            // The umask does not decide what the pupils may read.
            if (exigence == Exigence::PourTous && ::chmod(Octets(chemin).constData(), mode) != 0) {
                erreur = Cause(chemin, "rendre ce dossier lisible par tous", errno);
                return false;
            }
        } else if (errno != EEXIST) {
            erreur = Cause(chemin, "créer ce dossier", errno);
            return false;
        }
    }
    return true;
}

bool VerifierDossier(const QString& dossier, Exigence exigence, QString& erreur, QString& reparation)
{
    // Opened for the checks alone; EcrireSansLien makes them again on the descriptor it writes
    // through.
    const int fd = OuvrirDossier(dossier, exigence, erreur, reparation);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool EcrireSansLien(const QString& chemin, const QByteArray& octets, Exigence exigence, QString& erreur,
                    QString& reparation)
{
    const QFileInfo cible(chemin);
    const QString nom = cible.fileName();
    const int fd = OuvrirDossier(cible.absolutePath(), exigence, erreur, reparation);
    if (fd < 0) {
        // A missing folder replaces the general sentence with one that names the file to be
        // written.
        if (errno == ENOENT)
            erreur = DossierIntrouvable(chemin);
        return false;
    }
    const Dossier dossier(fd);
    const QString temporaire = NomTemporaire(nom);
    // O_EXCL fails if anything already bears the name, a link included. Mode 0600 keeps the
    // unfinished file private until its final mode is set.
    const int fichier =
        ::openat(fd, Octets(temporaire).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fichier < 0) {
        erreur = Cause(chemin, "l'écrire", errno);
        return false;
    }
    // For all: readable by all. Otherwise the old file's mode is kept, as an
    // editor keeps it, or a new file gets the umask's.
    struct stat ancien {};
    // Looks at the entry itself: a link's target lends its mode to nothing, and the new file then
    // gets the usual one.
    const bool remplace =
        ::fstatat(fd, Octets(nom).constData(), &ancien, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(ancien.st_mode);
    const mode_t mode = exigence == Exigence::PourTous ? 0644 : remplace ? (ancien.st_mode & 07777) : ModeHabituel();
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. The chain stops at the first failure, so errno belongs to that step.
    bool ecrit = ToutEcrire(fichier, octets) && ::fchmod(fichier, mode) == 0 && ::fsync(fichier) == 0;
    int cause = errno;
    // close can report a late write error; it is taken as the cause only if nothing failed
    // earlier.
    if (::close(fichier) != 0 && ecrit) {
        ecrit = false;
        cause = errno;
    }
    // The rename swaps the entry in one step, so a reader finds the old file or the new one, never
    // a part.
    if (ecrit && ::renameat(fd, Octets(temporaire).constData(), fd, Octets(nom).constData()) == 0)
        return true;
    // A failed rename's cause is read here, before unlinkat can change errno.
    if (ecrit)
        cause = errno;
    ::unlinkat(fd, Octets(temporaire).constData(), 0);
    erreur = Cause(chemin, "l'écrire", cause);
    return false;
}

bool RetirerSansLien(const QString& dossier, const QString& nom, Exigence exigence, QStringList& retires,
                     QString& erreur)
{
    QString reparation;
    const int fd = OuvrirDossier(dossier, exigence, erreur, reparation);
    if (fd < 0) {
        // Nothing to remove is a success, so the sentence OuvrirDossier left is cleared.
        if (errno == ENOENT && NatureDe(dossier) == Nature::Absent) {
            erreur.clear();
            return true;
        }
        return false;
    }
    const Dossier ouvert(fd);
    // closedir closes the descriptor it was given, so it gets a duplicate; `fd` must stay open for
    // the removals.
    DIR* liste = ::fdopendir(::dup(fd));
    if (!liste) {
        erreur = Cause(dossier, "lire ce dossier", errno);
        return false;
    }
    QStringList noms;
    // Names are gathered first and removed after closedir, as removing entries during the listing
    // could disturb it.
    while (const dirent* entree = ::readdir(liste)) {
        const QString trouve = QFile::decodeName(entree->d_name);
        if (trouve.compare(nom, Qt::CaseInsensitive) == 0)
            noms << trouve;
    }
    ::closedir(liste);
    // Gives removals and `retires` a fixed order, whatever order the file system lists.
    noms.sort();
    for (const QString& trouve : noms) {
        // With flags 0 a link is removed itself and a folder is refused, which ends the removal
        // with an error.
        if (::unlinkat(fd, Octets(trouve).constData(), 0) != 0) {
            erreur = Cause(QDir(dossier).filePath(trouve), "le supprimer", errno);
            return false;
        }
        retires << trouve;
    }
    return true;
}
#endif

}  // namespace dates_velmor
