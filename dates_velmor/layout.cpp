// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "text_rooms.h"

namespace dates_velmor {

namespace {
// The colours are written 0xRRGGBB, which leaves QRgb's top byte, the alpha, at zero. QColor's
// constructor from a QRgb ignores that byte and gives an opaque colour, whereas QColor::fromRgba
// would make each of them fully transparent. This grey is the ground of cdrCommandes and cdrEval,
// the bars above and below the question frames.
constexpr QRgb kButtonFace = 0xF0F0F0;
// Shared by cdrOptions and the two group boxes in it, rgOption and GroupBox1, so that the three
// read as one panel. Label7 and lblRepUser take it too, which sets the pupil's answer apart from
// the grey of cdrEval, and so does lblItem.
constexpr QRgb kJaunePale = 0xF7FDAA;
// Ground of both question frames, cdrEvenements and cdrDates. They fill almost the same rectangle,
// 690 by 284 at 11,103 and 689 by 282 at 12,106, so which one is seen rests on Visible and not on
// their places. Either one covers Image2, which spans y 214 to 382; cdrOptions ends at 171 and
// leaves it in view.
constexpr QRgb kCyanPale = 0xCBF8FA;
// Ground of cdrBilan alone. That frame runs from y 105 to 456, over the place of cdrEval, which
// starts at 392. As cdrEval is a later row it is stacked above, and has to be hidden for the foot
// of the summary to show.
constexpr QRgb kOrangeClair = 0xF9CC91;
// The ground that the two result marks, stEvalEvent and stEvalDate, start with. The form's
// constructor hides both, so their placeholder texts do not show at the start.
constexpr QRgb kVertClair = 0xC0F48C;
// Ground of the sunken fields whose text the form supplies: stDate, stEvent and stNotation.
constexpr QRgb kBlanc = 0xFFFFFF;
// A text colour here, not a ground: for the date given, the mark and the two lines of appreciation
// in the summary.
constexpr QRgb kRouge = 0xFF0000;
// Used by Shape2, which is the first row and so lies behind the others; its 708 by 461 pixels
// enclose the frames.
constexpr QRgb kNoir = 0x000000;
// Joins AlignHCenter and AlignVCenter. Rows such as Label4 and Label6 give Qt::AlignHCenter alone,
// so putting this constant there would change their vertical placing as well.
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// A Font is filled by position: size, four flags, family. The first flag is the bold one, set in
// the constants named for it and clear in kArial10; two flags swapped by mistake still compile.
// This font serves seven buttons of fixed size, so a larger one has to fit btnValEvent, 103 pixels
// wide with a glyph of 27.
constexpr Font kBold10{Points(10), true, false, false, false, kSansSerif};
// Label9 and stNotation both use it: they stand side by side, 23 pixels high, and one font keeps
// the label and its value alike.
constexpr Font kBold12{Points(12), true, false, false, false, kSansSerif};
// For the question mark alone. MainWindow::Bind measures the "?" for its width, but the height
// stays at the row's 24 pixels, which a larger size would have to fit.
constexpr Font kBold14{Points(14), true, false, false, false, kSansSerif};
// For the two result marks, 126 by 34 and 135 by 32 pixels: a verdict has to fit 126 in width and
// 32 in height to show whole in both.
constexpr Font kArialBold16{Points(16), true, false, false, false, kArial};
// For lbxBonnes and the summary's three headings. The headings grow with the font, since
// MainWindow::Bind sizes them to their texts, but the lists below do not move: Label11 at y 211
// has 19 pixels before lbxMauvaises at 230. The row height of lbxBonnes, 16, is set apart in the
// form's constructor and has to follow a larger font by hand.
constexpr Font kArial10{Points(10), false, false, false, false, kArial};
// For Label6 and lblAppreciation. lblApprec, beside Label6, writes out its own font with the same
// family at 28 points, so a change of size here does not reach it.
constexpr Font kScript24{Points(24), true, false, false, false, kScript};
// Room for the tick of the two "Valider" buttons. btnFin has its own, 29 by 24.
constexpr QSize kWideGlyph{27, 24};

// Rows in creation order: a parent's children are created, and stacked, in
// the order they appear here. The texts the form fills in (the buttons', the
// results') are the form's; the dates list, the event given and the two
// wrapped answers take their fonts and rooms from text_rooms.h.
// clang-format off
const Row kLayout[] = {
    {.name = "Shape2", .kind = Kind::Shape, .x = 1, .y = 0, .w = 708, .h = 461, .fontColour = kNoir,
     .border = Border::Single},
    {.name = "Image1", .kind = Kind::Picture, .x = 10, .y = 4, .w = 687, .h = 54, .accessible = "Dates d'histoire"},
    {.name = "Image2", .kind = Kind::Picture, .x = 114, .y = 214, .w = 507, .h = 168},

    {.name = "cdrEvenements", .kind = Kind::Frame, .x = 11, .y = 103, .w = 690, .h = 284, .colour = kCyanPale,
     .border = Border::Raised},
    {.name = "Label2", .parent = "cdrEvenements", .kind = Kind::Label, .x = 10, .y = 8, .w = 177, .h = 22,
     .text = QuestionDateGiven, .font = kBold12},
    {.name = "stDate", .parent = "cdrEvenements", .kind = Kind::StaticText, .x = DateGivenLeft, .y = 4, .w = 0,
     .h = 0, .colour = kBlanc, .fontColour = kRouge, .border = Border::Sunken, .align = kCentred},
    {.name = "lblPtInterro", .parent = "cdrEvenements", .kind = Kind::Label, .x = 287, .y = 6, .w = 12, .h = 24,
     .text = "?", .font = kBold14},
    {.name = "Label3", .parent = "cdrEvenements", .kind = Kind::Label, .x = 5, .y = 29, .w = 178, .h = 37,
     .text = "Cliquer dans la liste ou y rechercher un mot, puis",
     .font = {Points(10), true, true, false, false, kSansSerif}, .align = Qt::AlignRight | Qt::AlignTop,
     .wrap = true},
    {.name = "btnValEvent", .parent = "cdrEvenements", .kind = Kind::Button, .x = 185, .y = 29, .w = 103, .h = 35,
     .font = kBold10, .glyph = kWideGlyph, .glyphRight = true},
    {.name = "imgEvent", .parent = "cdrEvenements", .kind = Kind::Picture, .x = 292, .y = 30, .w = 36, .h = 34},
    {.name = "stEvalEvent", .parent = "cdrEvenements", .kind = Kind::StaticText, .x = 332, .y = 29, .w = 126,
     .h = 34, .text = "stEval", .font = kArialBold16, .colour = kVertClair, .border = Border::Sunken,
     .align = kCentred},
    {.name = "gbxChercher", .parent = "cdrEvenements", .kind = Kind::GroupBox, .x = SearchBoxLeft, .y = 5, .w = 220, .h = 62,
     .text = "  Chercher :  ", .font = {Points(8), true, false, false, false, kSansSerif}},
    {.name = "txCherche", .parent = "gbxChercher", .kind = Kind::Edit, .x = 5, .y = 14, .w = 208, .h = 21,
     .accessible = "Chercher"},
    {.name = "btnCherche", .parent = "gbxChercher", .kind = Kind::Button, .x = 6, .y = 39, .w = 209, .h = 18,
     .font = {Points(8), false, false, false, false, kSansSerif}},
    {.name = "lbxEvenements", .parent = "cdrEvenements", .kind = Kind::ListBox, .x = 6, .y = 68, .w = 675,
     .h = 210, .font = {Points(12), false, false, false, false, kSansSerif}},

    {.name = "cdrBilan", .kind = Kind::Frame, .x = 11, .y = 105, .w = 689, .h = 351, .colour = kOrangeClair,
     .border = Border::Raised},
    {.name = "Label6", .parent = "cdrBilan", .kind = Kind::Label, .x = 23, .y = 12, .w = 275, .h = 41,
     .text = "Bilan de l'interrogation :", .font = kScript24, .align = Qt::AlignHCenter},
    {.name = "lblApprec", .parent = "cdrBilan", .kind = Kind::Label, .x = 324, .y = 10, .w = 134, .h = 40,
     .font = {Points(28), true, false, false, false, kScript}, .fontColour = kRouge, .align = Qt::AlignHCenter},
    {.name = "lblAppreciation", .parent = "cdrBilan", .kind = Kind::Label, .x = 149, .y = 50, .w = 355, .h = 47,
     .font = kScript24, .fontColour = kRouge, .align = Qt::AlignHCenter},
    {.name = "imgBilanBof", .parent = "cdrBilan", .kind = Kind::Picture, .x = 528, .y = 10, .w = 34, .h = 34},
    {.name = "imgBilanBon", .parent = "cdrBilan", .kind = Kind::Picture, .x = 565, .y = 11, .w = 34, .h = 34},
    {.name = "imgBilanMal", .parent = "cdrBilan", .kind = Kind::Picture, .x = 605, .y = 11, .w = 34, .h = 34},
    // The three headings are sized to their texts.
    {.name = "Label10", .parent = "cdrBilan", .kind = Kind::Label, .x = 15, .y = 84, .w = 1, .h = 1,
     .text = "Réponses justes :", .font = kArial10},
    {.name = "lbxBonnes", .parent = "cdrBilan", .kind = Kind::ListBox, .x = 13, .y = 106, .w = 664, .h = 101,
     .font = kArial10, .colour = 0xC8FEA0},
    {.name = "Label11", .parent = "cdrBilan", .kind = Kind::Label, .x = 16, .y = 211, .w = 1, .h = 1,
     .text = "Réponses non valables :", .font = kArial10},
    {.name = "lbxMauvaises", .parent = "cdrBilan", .kind = Kind::ListBox, .x = 14, .y = 230, .w = 334, .h = 102,
     .font = {Points(9), false, false, false, true, kArial}, .colour = 0xFC96AF},
    {.name = "Label1", .parent = "cdrBilan", .kind = Kind::Label, .x = 358, .y = 211, .w = 1, .h = 1,
     .text = "Corrigé :", .font = kArial10},
    {.name = "lbxCorrige", .parent = "cdrBilan", .kind = Kind::ListBox, .x = 358, .y = 230, .w = 318, .h = 101,
     .font = {Points(9), false, false, false, false, kArial}, .colour = 0xFFE1E4},
    {.name = "lblItem", .parent = "cdrBilan", .kind = Kind::Label, .x = 13, .y = 333, .w = 40, .h = 15,
     .text = "lblItem", .colour = kJaunePale, .wrap = true},

    {.name = "cdrOptions", .kind = Kind::Frame, .x = 9, .y = 100, .w = 690, .h = 71, .colour = kJaunePale,
     .border = Border::Raised},
    {.name = "rgOption", .parent = "cdrOptions", .kind = Kind::GroupBox, .x = 1, .y = 8, .w = 519, .h = 61,
     .font = {Points(9), true, false, false, false, kArial}, .colour = kJaunePale},
    {.name = "GroupBox1", .parent = "cdrOptions", .kind = Kind::GroupBox, .x = 523, .y = 6, .w = 162, .h = 63,
     .colour = kJaunePale},
    {.name = "Label8", .parent = "GroupBox1", .kind = Kind::Label, .x = 7, .y = 14, .w = 91, .h = 35,
     .text = "Nombre de questions :", .font = {Points(10), false, false, false, false, kSansSerif},
     .align = kCentred, .wrap = true},
    // The number box and its arrows are one spin box over both places.
    {.name = "UpDown1", .parent = "GroupBox1", .kind = Kind::UpDown, .x = 105, .y = 12, .w = 33 + 16, .h = 36,
     .font = {Points(18), true, false, false, false, kSansSerif}, .accessible = "Nombre de questions"},

    {.name = "cdrDates", .kind = Kind::Frame, .x = 12, .y = 106, .w = 689, .h = 282, .colour = kCyanPale,
     .border = Border::Raised},
    {.name = "Label4", .parent = "cdrDates", .kind = Kind::Label, .x = 175, .y = 9, .w = 325, .h = 18,
     .text = "A quel moment a eu lieu cet événement ?", .font = kBold10, .align = Qt::AlignHCenter},
    {.name = "stEvent", .parent = "cdrDates", .kind = Kind::StaticText, .x = EventGiven.x(), .y = EventGiven.y(),
     .w = EventGiven.width(), .h = EventGiven.height(), .colour = kBlanc, .border = Border::Sunken,
     .align = Qt::AlignLeft | Qt::AlignVCenter, .indent = -1},
    {.name = "Label5", .parent = "cdrDates", .kind = Kind::Label, .x = 5, .y = 70, .w = 359, .h = 23,
     .text = "Cliquer sur une date dans la liste ci-dessous, puis", .font = kBold10,
     .align = Qt::AlignRight | Qt::AlignTop},
    {.name = "btnValiDate", .parent = "cdrDates", .kind = Kind::Button, .x = 373, .y = 61, .w = 127, .h = 36,
     .font = kBold10, .glyph = kWideGlyph, .glyphRight = true},
    {.name = "imgDate", .parent = "cdrDates", .kind = Kind::Picture, .x = 504, .y = 66, .w = 37, .h = 31},
    {.name = "stEvalDate", .parent = "cdrDates", .kind = Kind::StaticText, .x = 547, .y = 66, .w = 135, .h = 32,
     .text = "stEvalDate", .font = kArialBold16, .colour = kVertClair, .border = Border::Sunken,
     .align = kCentred},
    {.name = "lbxDates", .parent = "cdrDates", .kind = Kind::ListBox, .x = 3, .y = 97, .w = 679, .h = 178},

    {.name = "cdrCommandes", .kind = Kind::Frame, .x = 10, .y = 60, .w = 690, .h = 44, .colour = kButtonFace,
     .border = Border::Raised},
    {.name = "lblNbQuestions", .parent = "cdrCommandes", .kind = Kind::Label, .x = 26, .y = 8, .w = 233, .h = 31,
     .font = {Points(12), false, false, false, false, kSansSerif}, .align = Qt::AlignHCenter | Qt::AlignTop},
    {.name = "btnCommencer", .parent = "cdrCommandes", .kind = Kind::Button, .x = 4, .y = 3, .w = 262, .h = 36,
     .font = kBold10},
    {.name = "btnQuestion", .parent = "cdrCommandes", .kind = Kind::Button, .x = 268, .y = 4, .w = 140, .h = 36,
     .font = kBold10},
    {.name = "btnReset", .parent = "cdrCommandes", .kind = Kind::Button, .x = 409, .y = 3, .w = 140, .h = 36,
     .font = kBold10},
    {.name = "btnFin", .parent = "cdrCommandes", .kind = Kind::Button, .x = 549, .y = 3, .w = 104, .h = 36,
     .font = kBold10, .glyph = {29, 24}, .glyphRight = true},
    {.name = "btnInfo", .parent = "cdrCommandes", .kind = Kind::Button, .x = 654, .y = 3, .w = 31, .h = 36,
     .font = {Points(18), true, false, false, false, kSansSerif}, .accessible = "Informations"},

    {.name = "cdrEval", .kind = Kind::Frame, .x = 9, .y = 392, .w = 690, .h = 63, .colour = kButtonFace,
     .border = Border::Raised},
    {.name = "lblBR_est", .parent = "cdrEval", .kind = Kind::Label, .x = 1, .y = 4, .w = 153, .h = 29,
     .text = "La bonne réponse est :", .font = {Points(9), true, false, false, false, kArial}, .colour = 0xFEAFC7,
     .align = kCentred, .wrap = true},
    {.name = "lblBonneRep", .parent = "cdrEval", .kind = Kind::Label, .x = 151, .y = 4, .w = 0, .h = 0,
     .colour = 0xFEBCC2, .wrap = true},
    {.name = "Label9", .parent = "cdrEval", .kind = Kind::Label, .x = 9, .y = 36, .w = 50, .h = 23,
     .text = "Note :", .font = kBold12},
    {.name = "stNotation", .parent = "cdrEval", .kind = Kind::StaticText, .x = 66, .y = 35, .w = 80, .h = 23,
     .font = kBold12, .colour = kBlanc, .fontColour = kRouge, .border = Border::Sunken, .align = kCentred},
    {.name = "btnContinuer2", .parent = "cdrEval", .kind = Kind::Button, .x = 566, .y = 35, .w = 115, .h = 25,
     .font = kBold10},
    {.name = "Label7", .parent = "cdrEval", .kind = Kind::Label, .x = 1, .y = 0, .w = 67, .h = 28,
     .text = "Votre réponse  :", .font = {Points(8), true, false, false, false, kSansSerif},
     .colour = kJaunePale, .align = kCentred, .wrap = true},
    {.name = "lblRepUser", .parent = "cdrEval", .kind = Kind::Label, .x = 76, .y = 0, .w = 467, .h = 27,
     .font = {Points(10), false, false, false, false, kSansSerif}, .colour = kJaunePale},
};

// One flat list across frames that are not all on show together. Qt's Tab key passes over hidden
// and disabled widgets, so with cdrDates shown and cdrEvenements hidden it goes through lbxDates
// and btnValiDate, then on to the commands. The radio buttons and UpDown1 are left out:
// MainWindow::Bind hands them to ApplyTabOrder separately.
const TabList kTabOrder[] = {
    {"", {"lbxEvenements", "btnValEvent", "txCherche", "btnCherche", "lbxDates", "btnValiDate", "lbxBonnes",
          "lbxMauvaises", "lbxCorrige", "btnContinuer2", "btnCommencer", "btnQuestion", "btnReset", "btnFin",
          "btnInfo"}},
};
// clang-format on
}  // namespace

// Gives a view of the static array without a copy, valid for the whole run. The order of the rows
// matters to callers: gbxChercher must precede its child txCherche, and of two overlapping frames
// the later lies on top, as cdrCommandes, which ends at y 104, does over cdrOptions, which starts
// at 100. A new control also needs its entry at the same place in the tables of binding.cpp.
std::span<const Row> LayoutRows()
{
    return kLayout;
}
// The names are plain strings that the compiler does not check against kLayout, so a control
// renamed there has to be renamed in this table too.
std::span<const TabList> TabOrder()
{
    return kTabOrder;
}

}  // namespace dates_velmor
