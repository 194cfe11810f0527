// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the teacher's files, and the places of a temporary user and
// machine, for the commands on real files.
#include "commands.h"
#include "data.h"
#include "data_file.h"
#include "test_support.h"
#include "conversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dates_velmor::test {

inline void PrintTo(const QString& texte, std::ostream* os)
{
    *os << texte.toStdString();
}

class Commands : public testing::Test {
public:
    QString Chemin(const char* nom) const { return QDir(dossier.path()).filePath(QString::fromUtf8(nom)); }
    void Poser(const char* nom, const QByteArray& octets) const
    {
        QFile fichier(Chemin(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    QByteArray Contenu(const char* nom) const
    {
        QFile fichier(Chemin(nom));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    QStringList Fichiers() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dossier;
};

// The places of a temporary user and machine, as Dates_Velmor finds them.
class Installation : public Commands {
public:
    Installation()
        : utilisateur(kUserData, racine.filePath("donnees").toUtf8()),
          machine("QUIZ_MACHINE_DATA_DIR", racine.filePath("machine").toUtf8())
    {
        // As /usr/local/share: the pupils may pass through.
        QFile::setPermissions(racine.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                  | QFileDevice::ExeGroup);
        Poser("cours.csv", "Date;Evenement\n1515;Marignan\n");
    }
    QString Sien() const { return racine.filePath("donnees/dates_velmor/dates_velmor.txt"); }
    QString Commun() const { return racine.filePath("machine/dates_velmor/dates_velmor.txt"); }
    // As the messages write them, in the system's own way.
    QString SienEcrit() const { return QDir::toNativeSeparators(Sien()); }
    QString CommunEcrit() const { return QDir::toNativeSeparators(Commun()); }
    static QByteArray Lu(const QString& chemin)
    {
        QFile fichier(chemin);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    QTemporaryDir racine;
    ScopedVariable utilisateur, machine;
};

}  // namespace dates_velmor::test
