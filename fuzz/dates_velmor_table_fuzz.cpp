// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's table, any bytes: read without harm, and when the converter's
// rules find nothing wrong with its texts, the data file written from it
// loads back through the program's loader as the same quiz (a warning,
// which is written all the same, no exception).
#include "checks.h"
#include "dates_file.h"
#include "fuzz_support.h"
#include "table.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dates_velmor;
    QList<Probleme> problemes;
    const Quiz quiz =
        LireTableau(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), problemes);
    for (const DateSource& date : quiz)
        Verifier(!date.texte.isEmpty() && !date.evenements.isEmpty() && date.lieu.ligne >= 1);
    const QList<Probleme> textes = VerifierTextes(quiz);
    if (!problemes.isEmpty()
        || std::any_of(textes.begin(), textes.end(), [](const Probleme& p) { return p.gravite == Gravite::Refus; }))
        return 0;
    QList<Probleme> relus;
    const Quiz relu = LireFichierDates(EcrireFichierDates(quiz), relus);
    Verifier(relus.isEmpty() && relu.size() == quiz.size());
    for (qsizetype d = 0; d < quiz.size(); ++d) {
        Verifier(relu[d].texte == quiz[d].texte && relu[d].evenements.size() == quiz[d].evenements.size());
        for (qsizetype e = 0; e < quiz[d].evenements.size(); ++e)
            Verifier(relu[d].evenements[e].texte == quiz[d].evenements[e].texte);
    }
    return 0;
}
