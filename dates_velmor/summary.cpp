/*
 * Grades a finished series and shows single lines of its two lists in full. MontrerBilan turns the
 * share of right answers into an index, which selects both the wording and the face. The mouse and
 * key handlers of the lists pass a line and its background colour to MontrerLigne, which fits
 * lblItem to the text; the release and exit handlers hide the label again.
 */
#include "form.h"

#include "summary.h"

#include <algorithm>
#include <array>

namespace dates_velmor {

namespace {
struct Appreciation {
    const char* texte;
    Visage visage;
};

const std::array<Appreciation, 6> Appreciations{{
    {"Complètement Nul !", Visage::Mal},
    {"Médiocre !", Visage::Mal},
    {"Passable.", Visage::Bof},
    {"Assez bien.", Visage::Bof},
    {"Bien !", Visage::Bon},
    {"Sans faute ! Parfait.", Visage::Bon},
}};

// lblItem's place at the foot of the summary; a line wider than LargeurItem
// wraps and grows upwards, over the lists.
constexpr int HautItem = 333;

const QColor FondMauvaises(0xF7, 0xFD, 0xAA);
const QColor FondCorrige(0xC8, 0xFE, 0xA0);
}

int IndiceAppreciation(int nbJustes, int nbQuestionsSerie)
{
    if (nbQuestionsSerie <= 0)
        return 0;
    // The integer division rounds down: 7 right out of 8 gives 35 / 8 = 4, and only 8 out of 8
    // gives 5. The result stays within the table as long as nbJustes is from 0 to
    // nbQuestionsSerie.
    return 5 * nbJustes / nbQuestionsSerie;
}

QString TexteAppreciation(int indice)
{
    // at() throws for an index outside 0 to 5 instead of reading past the table.
    return QString::fromUtf8(Appreciations.at(indice).texte);
}

Visage VisageAppreciation(int indice)
{
    return Appreciations.at(indice).visage;
}

TImage& TForm1::VisageBilan(int indice)
{
    switch (VisageAppreciation(indice)) {
    case Visage::Mal:
        return imgBilanMal;
    case Visage::Bof:
        return imgBilanBof;
    case Visage::Bon:
        break;
    }
    return imgBilanBon;
}

void TForm1::MontrerBilan()
{
    lblApprec.Caption = stNotation.Caption;
    const int indice = IndiceAppreciation(nbJustes, nbQuestionsSerie);
    lblAppreciation.Caption = TexteAppreciation(indice);
    // All three are hidden first, since an earlier series may have left another face showing.
    imgBilanBon.Visible = false;
    imgBilanBof.Visible = false;
    imgBilanMal.Visible = false;
    VisageBilan(indice).Visible = true;
    cdrBilan.Visible = true;
    cdrBilan.BringToFront();
}

void TForm1::InspecterLigne(const TListBox& list, int Y, const QColor& fond)
{
    const int ligne = list.TopIndex + Y / list.ItemHeight;
    if (ligne < 0 || ligne >= list.Count())
        return;
    MontrerLigne(list.Item(ligne), fond);
}

void TForm1::MontrerLigne(const QString& ligne, const QColor& fond)
{
    lblItem.Caption = ligne;
    lblItem.FontColor = Qt::black;
    lblItem.Color = fond;
    const QSize uneLigne = measurer.TextExtent(lblItem, lblItem.Caption);
    lblItem.Width = std::min(uneLigne.width(), LargeurItem);
    lblItem.Height = uneLigne.width() <= LargeurItem
        ? uneLigne.height()
        : static_cast<int>(measurer.WrappedLines(lblItem, lblItem.Caption, LargeurItem).size()) * uneLigne.height();
    lblItem.Top = HautItem + uneLigne.height() - lblItem.Height;
    lblItem.Visible = true;
}

void TForm1::FinirInspection(TListBox& list)
{
    lblItem.Visible = false;
    list.ItemIndex = -1;
}

void TForm1::lbxMauvaisesMouseDown(int, int Y)
{
    InspecterLigne(lbxMauvaises, Y, FondMauvaises);
}

void TForm1::lbxMauvaisesMouseUp()
{
    FinirInspection(lbxMauvaises);
}

void TForm1::lbxCorrigeMouseDown(int, int Y)
{
    InspecterLigne(lbxCorrige, Y, FondCorrige);
}

void TForm1::lbxCorrigeMouseUp()
{
    FinirInspection(lbxCorrige);
}

void TForm1::lbxMauvaisesKeyDown()
{
    if (lbxMauvaises.ItemIndex >= 0)
        MontrerLigne(lbxMauvaises.Item(lbxMauvaises.ItemIndex), FondMauvaises);
}

void TForm1::lbxCorrigeKeyDown()
{
    if (lbxCorrige.ItemIndex >= 0)
        MontrerLigne(lbxCorrige.Item(lbxCorrige.ItemIndex), FondCorrige);
}

void TForm1::lbxSommaireExit()
{
    lblItem.Visible = false;
}

}  // namespace dates_velmor
