// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation.h"

#include "data.h"
#include "form.h"
#include "texts.h"

namespace carvolin {

namespace {

// An empty answer is wrong even when the data field is empty as well.
bool Juste(const QString& reponse, const QString& champ)
{
    return !reponse.isEmpty() && reponse == champ;
}

}  // namespace

// Works on values only and touches no control. An answer without a value stands for a hidden box:
// it is neither counted as asked nor judged.
Jugement Evaluer(const Fiche& fiche, const QString& numeroAttendu, const Reponses& reponses)
{
    // A working copy from which each sub-prefecture found is struck off, so the same name given
    // twice counts once.
    QStringList restantes = fiche.sousPrefectures;
    Jugement j;
    // The number, the region and the prefecture are always asked. A former name and three
    // sub-prefectures bring the total to 7.
    j.posees = 3;
    j.numero = reponses.numero == numeroAttendu;
    if (reponses.ancien) {
        ++j.posees;
        j.ancien = Juste(*reponses.ancien, fiche.ancien);
    }
    j.region = Juste(reponses.region, fiche.region);
    j.prefecture = Juste(reponses.prefecture, fiche.prefecture);
    j.justes = j.numero + j.ancien + j.region + j.prefecture;
    for (int k = 0; k < 6; ++k) {
        if (!reponses.sousPrefectures[k])
            continue;
        ++j.posees;
        const QString& reponse = *reponses.sousPrefectures[k];
        // The order of the boxes does not matter. With Belley, Gex and Nantua expected, the
        // answers Gex, Gex, Belley give right, wrong, right: the second Gex is no longer in the
        // list.
        const qsizetype trouvee = reponse.isEmpty() ? -1 : restantes.indexOf(reponse);
        j.sousPrefectures[k] = trouvee >= 0;
        if (trouvee >= 0) {
            restantes.removeAt(trouvee);
            ++j.justes;
        }
    }
    return j;
}

namespace {
// The order is used by PointsQuestion: full, half, none. PointsLus searches the same table for the
// short text, so both forms of a mark are changed in one place.
const std::array<Points, 3>& LesPoints()
{
    static const std::array<Points, 3> points{{{QStringLiteral("1 pt"), QStringLiteral("1 point"), 1},
                                               {QStringLiteral("½ pt"), QStringLiteral("un demi-point"), 0.5},
                                               {QStringLiteral("0 pt"), QStringLiteral("0 point"), 0}}};
    return points;
}
}  // namespace

// Out of 5 asked, 5 right give one point, 2 to 4 give half a point, and 0 or 1 gives nothing.
Points PointsQuestion(int justes, int posees)
{
    if (justes == posees)
        return LesPoints()[0];
    if (justes <= 1)
        return LesPoints()[2];
    return LesPoints()[1];
}

// Compares the whole short text; one that is not in the table comes back unchanged.
QString PointsLus(const QString& texte)
{
    for (const Points& points : LesPoints())
        if (points.texte == texte)
            return points.lu;
    return texte;
}

// Gives each box not judged right one of the names still missing. With Belley, Gex and Nantua
// expected and only Gex right in the first box, the second box gets Belley and the third Nantua.
// No value means that the box is left alone, while an empty text clears it.
std::array<std::optional<QString>, 6> CorrigerSousPrefectures(QStringList restantes,
                                                              const std::array<QString, 6>& textes,
                                                              const std::array<bool, 6>& justes)
{
    std::array<std::optional<QString>, 6> corrections;
    for (int k = 0; k < 6; ++k)
        if (justes[k])
            restantes.removeOne(textes[k]);
    // With nothing missing no box is touched. Going on would give an empty correction to each box
    // not marked right, since no name is left to hand out.
    if (restantes.isEmpty())
        return corrections;
    for (int k = 0; k < 6; ++k)
        if (!justes[k])
            corrections[k] = restantes.isEmpty() ? QString() : restantes.takeFirst();
    return corrections;
}

// Shared by the click handlers of the lists: the item picked becomes the answer, and evaluation is
// possible again after btnEvalClick has switched it off.
void TForm1::ChoisirDansListe(TComboBox& box)
{
    box.Text = box.Item(box.ItemIndex);
    btnEval.Enabled = true;
}

void TForm1::cbbPrefectureClick()
{
    ChoisirDansListe(cbbPrefecture);
    // Puts the caret after the first letter with nothing selected.
    cbbPrefecture.SelStart = 1;
    cbbPrefecture.SelLength = 0;
}

void TForm1::cbbRegionClick()
{
    ChoisirDansListe(cbbRegion);
}
void TForm1::cbbAncienClick()
{
    ChoisirDansListe(cbbAncien);
}
void TForm1::cbbSp1Click()
{
    ChoisirDansListe(cbbSp1);
}
void TForm1::cbbSp2Click()
{
    ChoisirDansListe(cbbSp2);
}
void TForm1::cbbSp3Click()
{
    ChoisirDansListe(cbbSp3);
}
void TForm1::cbbSp4Click()
{
    ChoisirDansListe(cbbSp4);
}
void TForm1::cbbSp5Click()
{
    ChoisirDansListe(cbbSp5);
}
void TForm1::cbbSp6Click()
{
    ChoisirDansListe(cbbSp6);
}

// The change handler of the number, former name, region and prefecture boxes. During a
// consultation a change of text does not enable the evaluation.
void TForm1::cbbNumeroChange()
{
    if (!EnConsultation())
        btnEval.Enabled = true;
}

// Collects the visible answers, has Evaluer judge them, then shows the marks, the score and the
// next step. The verdicts it leaves on the form are what btnCorrigeClick and the spoken result
// work from.
void TForm1::btnEvalClick()
{
    Reponses reponses{cbbNumero.Text, std::nullopt, cbbRegion.Text, cbbPrefecture.Text, {}};
    if (cbbAncien.Visible)
        reponses.ancien = cbbAncien.Text;
    for (int k = 0; k < 6; ++k)
        if (tCbbSp[k]->Visible)
            reponses.sousPrefectures[k] = tCbbSp[k]->Text;
    // The expected number comes from the number list, whose "00" at index 0 makes the line index
    // usable as it is.
    const Jugement j = Evaluer(LireFiche(sLigneCourante), cbbNumero.Item(LigneAttendue()), reponses);

    const auto marque = [this](TImage& image, bool juste) {
        image.Picture = juste ? imgJuste.Picture : imgErreur.Picture;
    };
    marque(imgNumero, j.numero);
    if (reponses.ancien)
        marque(imgAncien, j.ancien);
    marque(imgRegion, j.region);
    marque(imgPref, j.prefecture);
    for (int k = 0; k < 6; ++k) {
        if (!reponses.sousPrefectures[k])
            continue;
        marque(*tImgSp[k], j.sousPrefectures[k]);
        // Kept for btnCorrigeClick, which has to know which names are already placed and which
        // boxes to fill.
        SousPrefectureJuste(k, j.sousPrefectures[k]);
    }
    stEval.Caption = IntToStr(j.justes) + QStringLiteral(" / ") + IntToStr(j.posees);

    if (j.justes != j.posees)
        btnCorrige.Enabled = true;
    // A question's points count once, at its first evaluation.
    if (!bSansPoints) {
        // A second evaluation renews the marks and the count of right answers but adds nothing to
        // rTotal. If 3 of 5 gave half a point, reaching 5 of 5 afterwards leaves the total
        // unchanged.
        const Points points = PointsQuestion(j.justes, j.posees);
        stPoint.Caption = points.texte;
        rTotal += points.valeur;
        bSansPoints = true;
    }
    // The same answers cannot be evaluated twice in a row; the boxes' handlers enable the button
    // again when an answer changes.
    btnEval.Enabled = false;
    stScore.Caption = FloatToStr(rTotal, env.separateurDecimal);
    stNbQuest.Caption = IntToStr(nbCoups);
    if (nbCoups < nbCoupsMax)
        btnTirer.Enabled = true;
    // The keyboard goes on where the next step is taken.
    if (btnCorrige.Enabled)
        btnCorrige.SetFocus();
    else if (btnTirer.Enabled)
        btnTirer.SetFocus();
    else
        btnRecommencer.SetFocus();
    // Comes last, once the total and the captions include the final question.
    if (nbCoups >= nbCoupsMax)
        BilanSerie();
}

namespace {
// The red colour is more than looks: Resultat recognises a corrected field by it.
void MettreEnRouge(TComboBox& box, const QString& valeur)
{
    box.FontColor = Qt::red;
    box.SetText(valeur);
}
}

// Writes the right value in red wherever the form differs from the current line, and leaves
// matching texts as they are. It serves both the pupil's correction and the consultation, which
// calls it to fill the form.
void TForm1::btnCorrigeClick()
{
    const Fiche fiche = LireFiche(sLigneCourante);
    if (cbbNumero.Text != fiche.numero)
        MettreEnRouge(cbbNumero, fiche.numero);
    if (cbbAncien.Visible && cbbAncien.Text != fiche.ancien)
        MettreEnRouge(cbbAncien, fiche.ancien);
    if (cbbRegion.Text != fiche.region)
        MettreEnRouge(cbbRegion, fiche.region);
    if (cbbPrefecture.Text != fiche.prefecture)
        MettreEnRouge(cbbPrefecture, fiche.prefecture);

    std::array<QString, 6> textes;
    std::array<bool, 6> justes{};
    for (int k = 0; k < 6; ++k) {
        textes[k] = tCbbSp[k]->Text;
        // Uses the verdicts stored by the evaluation, because comparing a box with the name at the
        // same position would reject right answers given in another order.
        justes[k] = SousPrefectureJuste(k);
    }
    const auto corrections = CorrigerSousPrefectures(fiche.sousPrefectures, textes, justes);
    for (int k = 0; k < 6; ++k)
        if (corrections[k])
            MettreEnRouge(*tCbbSp[k], *corrections[k]);

    // Once its answers have been shown, the question scores nothing more.
    bSansPoints = true;
    btnCorrige.Enabled = false;
    btnTirer.Enabled = true;
    btnEval.Enabled = false;
    // In consultation the focus is left alone: cbbNomsClick comes through here at each département
    // chosen, and moving the focus would take the keyboard away from the list.
    if (!EnConsultation())
        btnTirer.SetFocus();
}

}  // namespace carvolin
