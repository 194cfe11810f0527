// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

#include <algorithm>

namespace {
// Settles where a program's data file is read from, and words that choice for the help text.
// DataPlaces builds the ordered list of folders, DataSearchPath keeps their paths without the
// kinds, and FindDataFile walks them until one holds the name in some case. DataFileHelp runs that
// same search, so what it reports follows the rules of the real reading. A base folder that is not
// known travels as an empty string, which drops its place from the list.
const QDir::Filters kFiles = QDir::Files | QDir::Hidden | QDir::System;

// The folder's files named so but for case, in name order. A name filter
// would compile a regular expression at each start: matched by hand.
QStringList NamesIgnoringCase(const QDir& dir, const QString& name)
{
    QStringList names;
    // The sort by name settles which spelling comes first when several differ only in case;
    // FindFileIgnoringCase takes the front one.
    for (const QString& entry : dir.entryList(kFiles, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            names << entry;
    return names;
}
}  // namespace

QString HomeFolder()
{
#ifdef Q_OS_WIN
    return QDir::homePath();
#else
    // Without $HOME (a service, "env -i", some sudo rules), the toolkit would
    // give "/": the account's own entry says where its home is.
    if (const QString home = qEnvironmentVariable("HOME"); QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    const passwd* entry = ::getpwuid(::geteuid());
    if (entry && entry->pw_dir && QDir::isAbsolutePath(QFile::decodeName(entry->pw_dir)))
        return QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    return {};
#endif
}

QString PathAsShown(const QString& path)
{
#ifdef Q_OS_WIN
    // A folder's variable, as Windows' own texts give it: Explorer's address
    // bar and the console both read it.
    for (const char* variable : {"APPDATA", "PROGRAMDATA"}) {
        const QString folder = QDir::fromNativeSeparators(qEnvironmentVariable(variable)) + u'/';
        if (folder.size() > 1 && path.startsWith(folder, Qt::CaseInsensitive))
            return QDir::toNativeSeparators(QStringLiteral("%%1%/").arg(QLatin1String(variable))
                                            + path.mid(folder.size()));
    }
#endif
    const QString home = HomeFolder() + u'/';
    if (home.size() > 2 && path.startsWith(home))
        return QDir::toNativeSeparators(QStringLiteral("~/") + path.mid(home.size()));
    return QDir::toNativeSeparators(path);
}

namespace {
QString UserBase()
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    // $XDG_DATA_HOME, by default ~/.local/share; a relative value is
    // ignored, as the XDG rules say. No home known: no place of the user's.
    if (const QString base = qEnvironmentVariable("XDG_DATA_HOME"); QDir::isAbsolutePath(base))
        return QDir::cleanPath(base);
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/share");
#endif
}

// QUIZ_MACHINE_DATA_DIR stands for the machine's base folder, so that tests
// never write to the real one.
QString MachineBase()
{
    // A variable set to nothing counts as unset, and the platform's own folder is used.
    if (const QString base = qEnvironmentVariable("QUIZ_MACHINE_DATA_DIR"); !base.isEmpty())
        return base;
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(qEnvironmentVariable("PROGRAMDATA"));
#else
    return QStringLiteral("/usr/local/share");
#endif
}

QString Within(const QString& base, const QString& program)
{
    // An empty base has to stay empty: joined to the name it would give "/carvolin", a folder at
    // the root of the disk.
    return base.isEmpty() ? QString() : QDir::cleanPath(base + u'/' + program);
}

QString Label(DataPlaceKind kind)
{
    switch (kind) {
    case DataPlaceKind::User:
        return QStringLiteral("le vôtre");
    case DataPlaceKind::Machine:
        return QStringLiteral("celui de la machine, pour tous ses utilisateurs");
    case DataPlaceKind::Shipped:
        return QStringLiteral("celui livré avec le programme, dans son dossier");
    // Packaged leaves the switch for the last return, which also gives the function a result on
    // every path.
    case DataPlaceKind::Packaged:
        break;
    }
    return QStringLiteral("celui livré avec le programme installé par un paquet");
}
}  // namespace

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
#ifndef Q_OS_WIN
    // A case-blind file system (Windows) finds any case here; its listing
    // gives the name as saved, which the messages show.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
#endif
    const QStringList matches = NamesIgnoringCase(dir, name);
    // With no match the path is still built from the name asked for, so a caller has to test that
    // the file exists.
    return dir.filePath(matches.isEmpty() ? name : matches.front());
}

QList<DataPlace> DataPlaces(const QString& program, const QString& programFolder)
{
    QList<DataPlace> places;
    for (const auto& [kind, folder] : {std::pair{DataPlaceKind::User, Within(UserBase(), program)},
                                       std::pair{DataPlaceKind::Machine, Within(MachineBase(), program)}})
        if (!folder.isEmpty())
            places.append({kind, folder});
    places.append({DataPlaceKind::Shipped, QDir::cleanPath(programFolder)});
#ifndef Q_OS_WIN
    // Windows has no package layout: the setup program puts the file beside the .exe.
    places.append({DataPlaceKind::Packaged, QDir::cleanPath(programFolder + QStringLiteral("/../share/") + program)});
#endif
    return places;
}

DataSearchPath::DataSearchPath(const QList<DataPlace>& places)
{
    for (const DataPlace& place : places)
        folders.append(place.folder);
}

QString InstallFolder(const QString& program, bool forEveryone)
{
    return Within(forEveryone ? MachineBase() : UserBase(), program);
}

DataFileChoice FindDataFile(const DataSearchPath& path, const QString& name)
{
    const QStringList& folders = path.folders;
    for (const QString& folder : folders) {
        const QString path = FindFileIgnoringCase(folder, name);
        // The path comes back even when nothing matched, and a folder of that name would also be
        // found, so this test decides whether the search stops here.
        if (!QFileInfo(path).isFile())
            continue;
        DataFileChoice choice{path, true, NamesIgnoringCase(QDir(folder), name)};
        // The list still holds the chosen name; without it, the ignored ones remain. If data.txn
        // is asked for and its folder also has DATA.TXN, passedOver is DATA.TXN alone.
        choice.passedOver.removeOne(QFileInfo(path).fileName());
        return choice;
    }
    // Starts from the first folder, and each one that exists then replaces it, so the last
    // existing one wins: if only the second and third of four exist, the third is given. With an
    // empty list the name is taken from the current folder.
    QString shipped = folders.isEmpty() ? QString() : folders.front();
    for (const QString& folder : folders)
        if (QFileInfo(folder).isDir())
            shipped = folder;
    return {QDir(shipped).filePath(name), false, {}};
}

QString DataFileHelp(const QList<DataPlace>& places, const QString& name)
{
    QString text = QStringLiteral(
        "Fichier de données : le premier trouvé, dans cet ordre (la casse du nom ne compte "
        "pas) :\n");
    if (std::none_of(places.begin(), places.end(), [](const DataPlace& p) { return p.kind == DataPlaceKind::User; }))
#ifdef Q_OS_WIN
        text += QStringLiteral("  (aucun fichier propre à l'utilisateur : APPDATA n'est pas défini)\n");
#else
        text += QStringLiteral(
            "  (aucun fichier propre à l'utilisateur : son dossier personnel, HOME, "
            "n'est pas défini)\n");
#endif
    for (qsizetype i = 0; i < places.size(); ++i)
        text += QStringLiteral("  %1. %2 :\n     %3\n")
                    .arg(i + 1)
                    .arg(Label(places[i].kind), PathAsShown(QDir(places[i].folder).filePath(name)));
    const DataFileChoice choice = FindDataFile(places, name);
    if (!choice.found)
        return text + QStringLiteral("Aucun n'existe : le programme signalera qu'il manque.\n");
    text += QStringLiteral("Fichier lu maintenant :\n  %1\n").arg(PathAsShown(choice.path));
    if (!choice.passedOver.isEmpty())
        text += QStringLiteral(
                    "Son dossier contient aussi %1, qui n'est pas lu : de noms qui ne diffèrent\n"
                    "que par la casse, %2 écrit ainsi est lu d'abord, sinon le premier\n"
                    "par ordre alphabétique.\n")
                    .arg(choice.passedOver.join(QStringLiteral(", ")), name);
    return text;
}

QString DataFileSoughtIn(const DataSearchPath& path, const QString& name)
{
    QString text = QStringLiteral("Cherché, dans cet ordre :");
    for (const QString& folder : path.folders)
        text += QStringLiteral("\n  ") + PathAsShown(QDir(folder).filePath(name));
    return text;
}
