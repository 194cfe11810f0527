#pragma once

namespace dates_velmor {

// Names of the window's pictures, as the picture book knows them.
#include <QStringList>

namespace Images {
inline constexpr char Icone[] = "icone";
inline constexpr char Banniere[] = "banniere";
inline constexpr char Citation[] = "citation";
inline constexpr char VisageBon[] = "visage_bon";
inline constexpr char VisageBof[] = "visage_bof";
inline constexpr char VisageMal[] = "visage_mal";
inline constexpr char Coche[] = "coche";
inline constexpr char Lecture[] = "lecture";
inline constexpr char Question[] = "question";
inline constexpr char FlecheCirculaire[] = "fleche_circulaire";
inline constexpr char Porte[] = "porte";

// The quotation's lines, as its picture draws them and a screen reader reads them.
inline QStringList LignesCitation()
{
    return {QStringLiteral("« Marignan 1515 : la seule date d'histoire"),
            QStringLiteral("que tout le monde retient, parce qu'elle"),
            QStringLiteral("a le bon goût de bégayer. » (Hilaire Bredouille)")};
}
}

}  // namespace dates_velmor
