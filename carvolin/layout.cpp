// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

namespace carvolin {

namespace {

// These constants and the bare literals in the rows follow one form, 0xRRGGBB, so 0x000080 has red
// 0, green 0 and blue 0x80. The alpha byte stays 0. QColor's constructor from a QRgb ignores
// alpha, but QColor::fromRgba or a direct write into an ARGB image would take the same value as
// fully transparent.
constexpr QRgb kNavy = 0x000080;
// Used for the help panel's section headings alone, which sets them apart from the red of the
// button names quoted inside the paragraphs.
constexpr QRgb kMaroon = 0x800000;
// Mainly the colour of the help words that repeat a button's name. Such a word is a separate
// label, with .over naming the paragraph it lies on, placed exactly on the same word there.
// Label24 at x 50, y 122 lies 44 pixels right of and 16 below the corner of Label11, on its second
// line. Rewording or moving a paragraph therefore means moving its red words too. Label23 also
// uses it for text, and Label9 as a background.
constexpr QRgb kRed = 0xFF0000;
// Serves both ways: as text on the coloured grounds of Label19 and Label9, and as the ground of
// stEval, where the result is written.
constexpr QRgb kWhite = 0xFFFFFF;
// The ground of the two small notes on the map panel, lblLegende and StaticText3.
constexpr QRgb kPaleYellow = 0xFFFF80;
// The ground of stScore and stNbQuest, which sit inside the caption of cdrScore. The run of spaces
// in that caption leaves room for stScore, from x 54 to 89, between "Score :" and "sur", and
// stNbQuest follows at x 128. A change of the caption's spaces or font shifts "sur" against boxes
// that stay where they are.
constexpr QRgb kScoreBox = 0xF9F79B;
// Centres across the width only: the text starts at the top edge of its box, so a taller box adds
// space below it. The caption of cdrScore needs the middle of the height and spells out its own
// alignment instead.
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// Despite the name, this font also sets the help paragraphs, the check box and the code panel's
// message. The red words laid over the paragraphs use it as well, and they must share the
// paragraph's font: with another size or weight their letters would no longer cover the same word
// beneath. Some buttons differ, such as btnEval, btnCorrige and btnAide.
constexpr Font kButton{13};
// The heading of the help panel, "Comment jouer". It differs from kHeading13 in the first value
// alone, so a change of style belongs in both.
constexpr Font kHeading16{16, true, false, true};
// The headings of the help sections below the first. Each has a fixed box just above its
// paragraph, such as Label16 at y 90 with Label11 at y 106, so a larger size would run into the
// text under it.
constexpr Font kHeading13{13, true, false, true};
// The captions of the answer fields, from Label1 to Label5. They stand left of their boxes, except
// Label5, which stands under cbbNumero.
constexpr Font kFieldLabel{13, true, true};
// Shared by the answer boxes, by cbbNoms and by btnEval. The number box is the exception, with a
// size of its own. The boxes are 26 pixels high and some follow each other every 30, which leaves
// little room for a larger font.
constexpr Font kAnswer{15, true};
// The values are positional and the family comes sixth, so the four false values must be written
// out to reach it. The rows that give a family inline, StaticText2 and Label23, count the same
// way: a member added to Font before the family has to be added in these places too.
constexpr Font kSmallArial{11, false, false, false, false, kArial};

// One text for the ten boxes that take an answer. cbbNoms goes without it, since it chooses the
// département to consult and answers nothing; it has an accessible name instead.
constexpr char kAnswerHint[] = "Cliquer la petite flèche de droite pour dérouler la liste des réponses proposées";
// Rows in creation order: a parent's children are created, and stacked, in
// the order they appear here.
// clang-format off
const Row kLayout[] = {
    {.name = "Image1", .kind = Kind::Picture, .x = 6, .y = 3, .w = 91, .h = 73},
    {.name = "Image2", .kind = Kind::Picture, .x = 103, .y = 5, .w = 678, .h = 70},

    {.name = "cdrInfo", .kind = Kind::Panel, .x = 3, .y = 112, .w = 363, .h = 448, .border = Border::Single},
    {.name = "Label15", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 4, .w = 140, .h = 24,
     .text = "Comment jouer", .font = kHeading16, .fontColour = kMaroon},
    {.name = "StaticText2", .parent = "cdrInfo", .kind = Kind::StaticText, .x = 327, .y = 3, .w = 25, .h = 26,
     .text = " X", .font = {16, true, false, false, false, kArialBlack}, .border = Border::Sunken,
     .accessible = "Fermer l'aide"},
    {.name = "Label7", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 26, .w = 349, .h = 70,
     .text = "Un département pris au hasard est proposé. Il faut remplir chaque zone de saisie (blanche)  :  "
             "dérouler la liste des réponses possibles (petite flèche à  droite),  puis cliquer celle que l'on "
             "pense être la bonne.",
     .font = kButton, .wrap = true},
    {.name = "Label16", .parent = "cdrInfo", .kind = Kind::Label, .x = 5, .y = 90, .w = 184, .h = 19,
     .text = "Evaluation", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label11", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 106, .w = 349, .h = 68,
     .text = "Quand les zones sont remplies (au moins deux), cliquer le bouton Evaluer : une coche verte sera "
             "affichée près de chaque bonne réponse, une croix rouge près de chaque mauvaise ( fausse, redoublée "
             "ou case vide).",
     .font = kButton, .wrap = true},
    {.name = "Label24", .parent = "cdrInfo", .kind = Kind::Label, .x = 50, .y = 122, .w = 49, .h = 20,
     .text = "Evaluer", .font = kButton, .fontColour = kRed, .over = "Label11"},
    {.name = "Label17", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 170, .w = 127, .h = 21,
     .text = "Voir la correction", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label12", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 188, .w = 349, .h = 38,
     .text = "En cliquant le bouton Corrigé, on fait rectifier ou compléter les réponses fausses ou inexistantes.",
     .font = kButton, .wrap = true},
    {.name = "Label25", .parent = "cdrInfo", .kind = Kind::Label, .x = 132, .y = 188, .w = 46, .h = 20,
     .text = "Corrigé", .font = kButton, .fontColour = kRed, .over = "Label12"},
    {.name = "Label18", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 220, .w = 79, .h = 18,
     .text = "Notation", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label13", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 235, .w = 349, .h = 38,
     .text = "Si tout est bon, on a un point de plus ; si 2 réponses au moins sont justes, on a un demi-point..",
     .font = kButton, .wrap = true},
    {.name = "Label14", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 267, .w = 349, .h = 38,
     .text = "Cliquer le bouton Question suivante pour lancer un nouveau tirage au sort (une partie compte 10 "
             "coups).",
     .font = kButton, .wrap = true},
    {.name = "Label26", .parent = "cdrInfo", .kind = Kind::Label, .x = 108, .y = 267, .w = 109, .h = 20,
     .text = "Question suivante", .font = kButton, .fontColour = kRed, .over = "Label14"},
    {.name = "Label20", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 301, .w = 92, .h = 18,
     .text = "Consultation", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label21", .parent = "cdrInfo", .kind = Kind::Label, .x = 8, .y = 320, .w = 349, .h = 64,
     .font = kButton, .wrap = true},
    {.name = "Label27", .parent = "cdrInfo", .kind = Kind::Label, .x = 51, .y = 336, .w = 58, .h = 18,
     .text = "Consulter", .font = kButton, .fontColour = kRed, .over = "Label21"},
    {.name = "Label28", .parent = "cdrInfo", .kind = Kind::Label, .x = 222, .y = 336, .w = 123, .h = 20,
     .text = "Afficher les données", .font = kButton, .fontColour = kRed, .over = "Label21"},
    {.name = "Label22", .parent = "cdrInfo", .kind = Kind::Label, .x = 10, .y = 387, .w = 349, .h = 33,
     .text = "Cliquer le département sur la carte ou son nom dans la liste. Si une question est en cours, elle "
             "est annulée.",
     .font = kButton, .wrap = true},
    {.name = "StaticText1", .parent = "cdrInfo", .kind = Kind::StaticText, .x = 5, .y = 423, .w = 350, .h = 20,
     .text = "Carvolin.exe", .font = {13, true, true}, .fontColour = 0x0000FF, .border = Border::Sunken,
     .align = kCentred},

    {.name = "cdrCarte", .kind = Kind::Panel, .x = 6, .y = 117, .w = 362, .h = 448, .border = Border::Raised},
    {.name = "imgCarte", .parent = "cdrCarte", .kind = Kind::Picture, .x = 5, .y = 5, .w = 356, .h = 350},
    {.name = "imgFleche", .parent = "cdrCarte", .kind = Kind::Picture, .x = 10, .y = 10, .w = 19, .h = 18},
    {.name = "lblLegende", .parent = "cdrCarte", .kind = Kind::StaticText, .x = 25, .y = 336, .w = 0, .h = 0,
     .font = kSmallArial, .colour = kPaleYellow, .border = Border::Single, .fitText = true},
    {.name = "StaticText3", .parent = "cdrCarte", .kind = Kind::StaticText, .x = 21, .y = 366, .w = 292, .h = 18,
     .text = "  Cliquer bien au milieu d'un département pour voir son nom  ", .font = kSmallArial,
     .colour = kPaleYellow, .border = Border::Single, .fitText = true},
    {.name = "cbxAfficher", .parent = "cdrCarte", .kind = Kind::CheckBox, .x = 21, .y = 396, .w = 292, .h = 20,
     .text = "Afficher les &données du département pointé",
     .hint = "Accès aux données du département pointé, met fin à la partie en cours.", .font = kButton},

    {.name = "StaticText4", .kind = Kind::StaticText, .x = 337, .y = 87, .w = 159, .h = 28,
     .text = "Mode Consultation", .colour = 0x00FF00, .border = Border::Sunken, .align = kCentred},

    {.name = "cdrMdP", .kind = Kind::Panel, .x = 260, .y = 232, .w = 243, .h = 138, .colour = 0x5275EF,
     .border = Border::Raised2},
    {.name = "Label19", .parent = "cdrMdP", .kind = Kind::Label, .x = 5, .y = 7, .w = 226, .h = 52,
     .text = "Les données sur les départements     sont protégées par un code d'accès.              Entrez ce "
             "code  :",
     .font = kButton, .fontColour = kWhite, .align = kCentred, .wrap = true},
    {.name = "txMdP", .parent = "cdrMdP", .kind = Kind::Secret, .x = 57, .y = 61, .w = 132, .h = 28,
     .font = {16}, .accessible = "Code d'accès"},
    {.name = "btnMdP", .parent = "cdrMdP", .kind = Kind::Button, .x = 62, .y = 99, .w = 129, .h = 29,
     .text = "&Valider le code", .font = kButton},

    {.name = "btnQuitter", .kind = Kind::Button, .x = 658, .y = 84, .w = 92, .h = 32, .text = "&Quitter",
     .font = kButton, .glyph = {29, 24}, .glyphRight = true},
    {.name = "btnRecommencer", .kind = Kind::Button, .x = 201, .y = 83, .w = 123, .h = 32,
     .text = "&Nouvelle série", .hint = "Nouvelle série de 10 questions sur les départements", .font = kButton},

    {.name = "cdrCoup", .kind = Kind::Panel, .x = 374, .y = 119, .w = 415, .h = 488, .font = {13},
     .colour = 0xC6E4FD, .border = Border::Raised},
    {.name = "stNomActuel", .parent = "cdrCoup", .kind = Kind::StaticText, .x = 16, .y = 10, .w = 285, .h = 31,
     .font = {21, true}, .fontColour = kNavy, .border = Border::Sunken, .align = kCentred},
    {.name = "cbbNumero", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 314, .y = 9, .w = 52, .h = 28,
     .hint = kAnswerHint, .font = {16, true}},
    {.name = "Label5", .parent = "cdrCoup", .kind = Kind::Label, .x = 312, .y = 37, .w = 66, .h = 22,
     .text = "Numéro", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "imgNumero", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 9, .w = 29, .h = 25},
    {.name = "Label2", .parent = "cdrCoup", .kind = Kind::Label, .x = 3, .y = 58, .w = 92, .h = 23,
     .text = "Nom ancien ", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "cbbAncien", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 55, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgAncien", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 55, .w = 29, .h = 25},
    {.name = "Label1", .parent = "cdrCoup", .kind = Kind::Label, .x = 36, .y = 90, .w = 55, .h = 23,
     .text = "Région", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "cbbRegion", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 86, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgRegion", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 86, .w = 29, .h = 25},
    {.name = "Label3", .parent = "cdrCoup", .kind = Kind::Label, .x = 12, .y = 124, .w = 82, .h = 23,
     .text = "Préfecture", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "cbbPrefecture", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 119, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgPref", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 119, .w = 29, .h = 25},
    {.name = "Label4", .parent = "cdrCoup", .kind = Kind::Label, .x = 4, .y = 164, .w = 93, .h = 39,
     .text = "Sous- préfecture(s) ", .font = kFieldLabel, .fontColour = kNavy, .align = kCentred, .wrap = true,
     .accessible = "Sous-préfecture(s)"},
    {.name = "cbbSp1", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 156, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp2", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 186, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp3", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 216, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp4", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 247, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp5", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 278, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp6", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 308, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgSp1", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 156, .w = 29, .h = 25},
    {.name = "imgSp2", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 186, .w = 29, .h = 25},
    {.name = "imgSp3", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 216, .w = 29, .h = 25},
    {.name = "imgSp4", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 247, .w = 29, .h = 25},
    {.name = "imgSp5", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 278, .w = 29, .h = 25},
    {.name = "imgSp6", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 308, .w = 29, .h = 25},
    {.name = "cbbNoms", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 18, .y = 12, .w = 283, .h = 26,
     .font = kAnswer, .accessible = "Département à consulter"},
    {.name = "gbxInterro", .parent = "cdrCoup", .kind = Kind::GroupBox, .x = 10, .y = 351, .w = 400, .h = 133,
     .text = "  Bilan des réponses sur ce département   "},
    {.name = "Label23", .parent = "gbxInterro", .kind = Kind::Label, .x = 4, .y = 35, .w = 99, .h = 87,
     .text = "Compléter le formulaire (choix sur listes ou saisie), puis cliquer ====>",
     .font = {13, false, true, false, false, kArial}, .fontColour = kRed, .align = kCentred, .wrap = true,
     .accessible = "Compléter le formulaire (choix sur listes ou saisie), puis activer le bouton Evaluer"},
    {.name = "Label6", .parent = "gbxInterro", .kind = Kind::Label, .x = 103, .y = 19, .w = 133, .h = 26,
     .text = "Réponses justes :", .font = {15}},
    {.name = "stEval", .parent = "gbxInterro", .kind = Kind::StaticText, .x = 107, .y = 48, .w = 108, .h = 29,
     .font = {21, true}, .colour = kWhite, .border = Border::Sunken, .align = kCentred},
    {.name = "btnEval", .parent = "gbxInterro", .kind = Kind::Button, .x = 115, .y = 82, .w = 85, .h = 39,
     .text = "&Evaluer", .hint = "Garnir le formulaire avant de cliquer ce bouton", .font = kAnswer},
    {.name = "Label10", .parent = "gbxInterro", .kind = Kind::Label, .x = 242, .y = 18, .w = 74, .h = 23,
     .text = "Notation :", .font = {15}},
    {.name = "stPoint", .parent = "gbxInterro", .kind = Kind::StaticText, .x = 232, .y = 46, .w = 80, .h = 31,
     .font = {19, true}, .colour = 0xFFFF00, .fontColour = kNavy, .border = Border::Sunken, .align = kCentred},
    {.name = "Label8", .parent = "gbxInterro", .kind = Kind::Label, .x = 321, .y = 18, .w = 30, .h = 20,
     .text = "Bon", .font = {0, true}, .colour = 0x80FF80},
    {.name = "imgJuste", .parent = "gbxInterro", .kind = Kind::Picture, .x = 360, .y = 17,
     .w = 29, .h = 25, .accessible = "Coche verte : bonne réponse"},
    {.name = "Label9", .parent = "gbxInterro", .kind = Kind::Label, .x = 318, .y = 49, .w = 39, .h = 20,
     .text = "Faux", .font = {0, true}, .colour = kRed, .fontColour = kWhite},
    {.name = "imgErreur", .parent = "gbxInterro", .kind = Kind::Picture, .x = 362, .y = 50,
     .w = 29, .h = 25, .accessible = "Croix rouge : mauvaise réponse"},
    {.name = "btnCorrige", .parent = "gbxInterro", .kind = Kind::Button, .x = 284, .y = 82, .w = 85, .h = 40,
     .text = "&Corrigé", .font = {13, true}},

    {.name = "cdrScore", .kind = Kind::Panel, .x = 328, .y = 83, .w = 179, .h = 32, .text = "Score :           sur",
     .colour = 0xF0F28A, .border = Border::Raised, .align = Qt::AlignLeft | Qt::AlignVCenter},
    {.name = "stScore", .parent = "cdrScore", .kind = Kind::StaticText, .x = 54, .y = 5, .w = 35, .h = 24,
     .colour = kScoreBox, .border = Border::Sunken, .align = kCentred},
    {.name = "stNbQuest", .parent = "cdrScore", .kind = Kind::StaticText, .x = 128, .y = 6, .w = 29, .h = 24,
     .colour = kScoreBox, .border = Border::Sunken, .align = kCentred},

    {.name = "btnTirer", .kind = Kind::Button, .x = 508, .y = 81, .w = 146, .h = 32, .text = "Question &suivante",
     .font = kButton},
    {.name = "btnAide", .kind = Kind::Button, .x = 753, .y = 82, .w = 27, .h = 32, .text = "&?",
     .hint = "Affichage d'explications sommaires sur le fonctionnement du programme.", .font = {19, true}},
    {.name = "btnQuestion", .kind = Kind::Button, .x = 9, .y = 83, .w = 94, .h = 32, .text = "&Consulter",
     .hint = "Accès aux données,  annule la partie en cours", .font = kButton},
    {.name = "btnInterro", .kind = Kind::Button, .x = 105, .y = 82, .w = 94, .h = 32, .text = "&Interroger",
     .hint = "Passer en mode Interrogation", .font = kButton},
};

// Each entry names a container, then its children in the order Tab visits them; the empty name
// stands for the window itself. A container listed in its parent's entry has its own children
// visited at that point, as gbxInterro does at the end of cdrCoup. Neither position nor row order
// counts here: cbbRegion, at y 86, comes after cbbSp4, at y 247. The names are plain strings that
// must match a row's .name under the same parent, and the compiler checks none of them.
const TabList kTabOrder[] = {
    {"", {"btnQuitter", "btnRecommencer", "cdrCoup", "cdrScore", "cdrInfo", "btnTirer", "cdrMdP", "btnAide",
          "cdrCarte", "btnQuestion", "btnInterro", "StaticText4"}},
    // Each mark follows its box, so that Tab reads it after the evaluation.
    {"cdrCoup", {"stNomActuel", "cbbNumero", "imgNumero", "cbbAncien", "imgAncien", "cbbPrefecture", "imgPref",
                 "cbbSp1", "imgSp1", "cbbSp2", "imgSp2", "cbbSp3", "imgSp3", "cbbSp4", "imgSp4", "cbbRegion",
                 "imgRegion", "cbbSp6", "imgSp6", "cbbSp5", "imgSp5", "cbbNoms", "gbxInterro"}},
    {"gbxInterro", {"stEval", "btnEval", "stPoint", "btnCorrige"}},
    {"cdrCarte", {"lblLegende", "cbxAfficher", "StaticText3"}},
    {"cdrMdP", {"txMdP", "btnMdP"}},
    {"cdrInfo", {"StaticText2", "StaticText1"}},
};
// clang-format on

// The mark pictures, in the order of the answer fields.
const char* const kMarks[] = {"imgNumero", "imgAncien", "imgRegion", "imgPref", "imgSp1",
                              "imgSp2",    "imgSp3",    "imgSp4",    "imgSp5",  "imgSp6"};

// The caption comes first in each pair, then the control it names. Label4 speaks for six
// sub-prefecture boxes but is tied to the first one. lblLegende has no text in its row, so the
// map's name depends on what is put in that label while the program runs. Controls without a
// caption, such as txMdP and cbbNoms, carry .accessible in their row instead.
const FieldLabel kFieldLabels[] = {{"Label5", "cbbNumero"},     {"Label2", "cbbAncien"}, {"Label1", "cbbRegion"},
                                   {"Label3", "cbbPrefecture"}, {"Label4", "cbbSp1"},    {"lblLegende", "imgCarte"}};

}  // namespace

// Gives the window's controls as data. A child's x and y count from its parent's corner: stEval at
// 107 in gbxInterro at 10 in cdrCoup at 374 stands near x 491 in the window. A parent's row must
// come before its children's, and a word laid over a paragraph after that paragraph, or it would
// be stacked beneath. Some controls share a place, such as stNomActuel and cbbNoms, and rely on
// one being hidden.
std::span<const Row> LayoutRows()
{
    // The span takes its length from the array, so a new row needs no count changed. It copies
    // nothing and stays valid for the whole run, because the table has static storage. In a row,
    // the designated fields must keep the order in which Row declares them.
    return kLayout;
}
// Kept apart from the rows because their order already decides the stacking: moving a row to
// change the Tab order would also change what covers what.
std::span<const TabList> TabOrder()
{
    // A control added to the rows does not enter this table by itself; if Tab should reach it, its
    // name must be added to its parent's entry.
    return kTabOrder;
}
// The order is number, old name, region, prefecture, then the six sub-prefectures, so imgSp1 is
// entry 4 and imgSp6 entry 9. It differs from the Tab order, where the region comes after the
// fourth sub-prefecture, so an index into one list does not fit the other.
std::span<const char* const> Marks()
{
    // Ten names, one for each answer box. imgJuste and imgErreur are left out on purpose of their
    // role: they are the fixed key that shows what the two marks mean, and they have accessible
    // texts of their own.
    return kMarks;
}
// Ties captions to controls by name, since a label's row says nothing of the control it stands
// for. Renaming a control means changing its row, the .parent and .over fields that cite it, and
// its entries in these lists together.
std::span<const FieldLabel> FieldLabels()
{
    // In each pair both names belong to the same parent, cdrCoup for the answer fields and
    // cdrCarte for the map.
    return kFieldLabels;
}

}  // namespace carvolin
