#pragma once

namespace dates_velmor {

// Names of the window's pictures, as the picture book knows them.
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
}

}  // namespace dates_velmor
