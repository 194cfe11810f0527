// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The path of the file named name in folder, the case of the name ignored (a
// file copied from Windows may be called CARVOLIN.TXN): the exact name when it
// is there, else the first match in alphabetical order, else folder/name.
QString FindFileIgnoringCase(const QString& folder, const QString& name);

// The places where a program looks for its data file, in the order it looks:
// the user's own, the machine's for all its users, then the file shipped with
// the program, beside it or, once packaged on Linux, in ../share/<program>/.
// program is the folder name, in lower case ("carvolin", "dates_velmor").
enum class DataPlaceKind { User, Machine, Shipped, Packaged };

struct DataPlace {
    DataPlaceKind kind;
    QString folder;
};

QList<DataPlace> DataPlaces(const QString& program, const QString& programFolder);

// The folders a program looks in for its data file, in order: its places, or
// one folder alone (a test's, a benchmark's).
struct DataSearchPath {
    DataSearchPath(const QList<DataPlace>& places);
    DataSearchPath(QStringList folders) : folders(std::move(folders)) {}
    DataSearchPath(const QString& folder) : folders{folder} {}
    DataSearchPath(const char* folder) : DataSearchPath(QString::fromUtf8(folder)) {}
    QStringList folders;
};
// The folder the converter installs a quiz into, for the user or for all.
QString InstallFolder(const QString& program, bool forEveryone);

struct DataFileChoice {
    QString path;  // the file read, or where the shipped one should be
    bool found = false;
    QStringList passedOver;  // names in the same folder that differ only in case
};

// The first folder that holds the file, its name's case ignored. With none,
// the name in the last of the folders that exists: the shipped place.
DataFileChoice FindDataFile(const DataSearchPath& path, const QString& name);

// The user's home folder: $HOME when it is an absolute path, else (on Linux)
// the account's entry in the system's user list; empty when neither says.
QString HomeFolder();

// A path as --help shows it, without the user's name: in the home folder,
// from "~" (the manual page is made from that text); on Windows, in the
// user's or the machine's data folder, from %APPDATA% or %PROGRAMDATA%.
QString PathAsShown(const QString& path);

// The French lines of --help: the places in order and the file read now. A
// list without the user's place (no home folder known) says there is none.
QString DataFileHelp(const QList<DataPlace>& places, const QString& name);

// Where a missing file was looked for, to follow the message that says it is
// missing: the paths in order, one a line, as --help shows them.
QString DataFileSoughtIn(const DataSearchPath& path, const QString& name);
