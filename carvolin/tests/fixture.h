// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form over a small data file written in a temporary folder.
#include "form.h"
#include "test_support.h"
#include "handler.h"
#include "texts.h"

#include <QFile>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>

namespace carvolin::test {

// Twelve départements: an old name (3, 6), an old name equal to the name (7),
// a region differing only in case (8), six sub-prefectures (5), none (4, 11).
inline QStringList LignesExemple()
{
    return {
        "Numéro/Rectangle/Nom/Ancien nom/Région/Préfecture/Sous-préfectures/",
        "01/10,10,30,30,/Ain/=/Auvergne-Rhône-Alpes/Bourg-en-Bresse/Belley/Gex/Nantua/",
        "02/40,10,60,30,/Aisne/=/Hauts-de-France/Laon/Château-Thierry/Saint-Quentin/Soissons/Vervins/",
        "04/70,10,90,30,/Alpes-de-Haute-Provence/Basses-Alpes/Provence-Alpes-Côte d'Azur/Digne-les-Bains/"
        "Barcelonnette/Castellane/Forcalquier/",
        "75/100,10,120,30,/Paris/=/Île-de-France/Paris/",
        "62/10,40,30,60,/Pas-de-Calais/=/Hauts-de-France/Arras/Béthune/Boulogne-sur-Mer/Calais/Lens/Montreuil/"
        "Saint-Omer/",
        "22/40,40,60,60,/Côtes-d'Armor/Côtes-du-Nord/Bretagne/Saint-Brieuc/Dinan/Guingamp/Lannion/",
        "90/70,40,90,60,/Territoire de Belfort/Territoire de Belfort/Bourgogne-Franche-Comté/Belfort/",
        "29/100,40,120,60,/Finistère/=/bretagne/Quimper/Brest/Châteaulin/Morlaix/",
        "2A/10,70,30,90,/Corse-du-Sud/=/Corse/Ajaccio/Sartène/",
        "13/40,70,60,90,/Bouches-du-Rhône/=/Provence-Alpes-Côte d'Azur/Marseille/Aix-en-Provence/Arles/Istres/",
        "976/70,70,90,90,/Mayotte/=/Mayotte/Mamoudzou/",
        "69/100,70,120,90,/Rhône/=/Auvergne-Rhône-Alpes/Lyon/Villefranche-sur-Saône/",
    };
}

class FormFixture {
public:
    explicit FormFixture(const QStringList& lignes = LignesExemple(), QByteArray fin = "\r\n")
    {
        Ecrire(EncodeWindows1252(lignes.join("\r\n")) + fin);
    }

    void Ecrire(const QByteArray& octets) const
    {
        QFile file(Chemin());
        file.open(QIODevice::WriteOnly);
        file.write(octets);
    }

    QString Chemin() const { return dir.filePath("carvolin.txn"); }

    // Constructs the form and runs its creation handler as the program does.
    TForm1& Creer(QStringList arguments = {}, QString code = "6248")
    {
        form = std::make_unique<TForm1>(Environnement{dir.path(), std::move(arguments), std::move(code), ",", random,
                                                      dialogs, mesure, application, [this] { return maintenant; }});
        Appeler([&] { form->FormCreate(); });
        return *form;
    }

    template <class Handler>
    void Appeler(Handler&& handler)
    {
        RunHandler(dialogs, application.Title, std::forward<Handler>(handler));
    }

    QTemporaryDir dir;
    RecordingDialogs dialogs;
    FixedMeasurer mesure;
    TApplication application{"Carvolin"};
    ScriptedRandom random;
    qint64 maintenant = 0;  // the form's clock, in milliseconds
    std::unique_ptr<TForm1> form;
};

// Fills every visible box of the form with the right answer of the line asked.
void RepondreJuste(TForm1& form);

// Plays the question drawn on a form built over the twelve-line fixture.
class QuestionPosee : public ::testing::Test {
protected:
    TForm1& Poser(int ligne)
    {
        f.random.Queue({ligne - 1});
        return f.Creer();
    }
    FormFixture f;
};

}  // namespace carvolin::test
