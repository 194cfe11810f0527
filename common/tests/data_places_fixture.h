// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For a start test: a temporary home and machine folder standing for the real
// ones, each given its own data file when LOOKUP_PLACES names it ("user",
// "machine"), set up before the program looks for its file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

class DataPlacesFixture {
public:
    // content(owner) is the file a teacher would put there, owner telling its
    // texts apart: "professeure" for the user's, "machine" for the machine's.
    DataPlacesFixture(const QString& program, const QString& name,
                      const std::function<QByteArray(const QString& owner)>& content)
    {
#ifdef Q_OS_WIN
        // The user's data folder is the one %APPDATA% names.
        qputenv("APPDATA", QDir::toNativeSeparators(root.filePath(QStringLiteral("appdata"))).toUtf8());
        const QString userFolder = QStringLiteral("appdata/") + program;
#else
        qputenv("HOME", root.filePath(QStringLiteral("home")).toUtf8());
        qunsetenv("XDG_DATA_HOME");
        const QString userFolder = QStringLiteral("home/.local/share/") + program;
#endif
        qputenv("QUIZ_MACHINE_DATA_DIR", root.filePath(QStringLiteral("usr-local-share")).toUtf8());
        const QStringList places = qEnvironmentVariable("LOOKUP_PLACES").split(u',', Qt::SkipEmptyParts);
        if (places.contains(QStringLiteral("user")))
            Put(userFolder, name, content(QStringLiteral("professeure")));
        if (places.contains(QStringLiteral("machine")))
            Put(QStringLiteral("usr-local-share/") + program, name, content(QStringLiteral("machine")));
    }

    // Whose file the program should have read: "professeure", "machine" or "".
    static QString ExpectedOwner()
    {
        const QString places = qEnvironmentVariable("LOOKUP_PLACES");
        return places.contains(QStringLiteral("user"))   ? QStringLiteral("professeure")
            : places.contains(QStringLiteral("machine")) ? QStringLiteral("machine")
                                                         : QString();
    }

private:
    void Put(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QDir(root.path()).mkpath(folder);
        QFile file(QDir(root.filePath(folder)).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir root;
};
