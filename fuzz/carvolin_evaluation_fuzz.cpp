// SPDX-License-Identifier: GPL-3.0-or-later
// The judging and the correction of any data line against any answers.
#include "data.h"
#include "evaluation.h"
#include "texts.h"

#include <cstdlib>

// Cuts the input at line feeds into a data line, the answers and six sub-prefecture texts, judges
// them with Evaluer, then asks for the corrections. It aborts when the score leaves its bounds, or
// when a sub-prefecture the judgement marks also gets a correction.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList parts =
        DecodeWindows1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))).split(u'\n');
    const auto part = [&](int k) { return k < parts.size() ? parts[k] : QString(); };
    carvolin::Reponses reponses{part(1), std::nullopt, part(3), part(4), {}};
    // An empty third line leaves ancien at nullopt, so a question without that answer is tried as
    // well as one with it.
    if (!part(2).isEmpty())
        reponses.ancien = part(2);
    std::array<QString, 6> textes;
    for (int k = 0; k < 6; ++k) {
        textes[k] = part(5 + k);
        // A missing line leaves the answer as it was built, while a line present but empty is
        // assigned.
        if (5 + k < parts.size())
            reponses.sousPrefectures[k] = textes[k];
    }
    const carvolin::Fiche fiche = carvolin::LireFiche(part(0));
    const carvolin::Jugement j = carvolin::Evaluer(fiche, part(1).left(2), reponses);
    if (j.justes < 0 || j.justes > j.posees || j.posees < 3 || j.posees > 10)
        std::abort();
    const auto corrections = carvolin::CorrigerSousPrefectures(fiche.sousPrefectures, textes, j.sousPrefectures);
    for (int k = 0; k < 6; ++k)
        if (j.sousPrefectures[k] && corrections[k])
            std::abort();
    return 0;
}
