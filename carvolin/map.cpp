/*
 * Marks the current département on the map with a blinking arrow and a name label, and turns a
 * click into a line index. A click updates iCourant when it hits a rectangle, then shows the
 * département directly or goes through cbbNomsClick. Showing one places the arrow, lays the label
 * out from the arrow's position and starts the timer, whose ticks count the blinks down.
 */
#include "map.h"

#include "platform_error.h"
#include "line_list.h"

namespace carvolin {

QPoint PositionFleche(const TRect& r)
{
    // Left 101 and Right 141 give 50 + 70 - 10 = 110, where halving the sum would give 111.
    return {r.Left / 2 + r.Right / 2 - 10, r.Top / 2 + r.Bottom / 2 - 10};
}

int GaucheLegende(int rectangleGauche, int flecheGauche, int largeurPanneau, int largeurLegende)
{
    if (rectangleGauche < largeurPanneau - largeurLegende)
        return flecheGauche;
    return largeurPanneau - largeurLegende;
}

int TrouverDepartement(const std::vector<TRect>& rectangles, int nbDepartements, int x, int y)
{
    const int dernier = std::min(nbDepartements, static_cast<int>(rectangles.size()) - 1);
    for (int i = 1; i <= dernier; ++i) {
        const TRect& r = rectangles[i];
        if (r.Left < x && x < r.Right && r.Top < y && y < r.Bottom)
            return i;
    }
    return 0;
}

void TForm1::MontrerSurCarte(int i)
{
    if (i < 1 || i >= static_cast<int>(tRectangles.size()))
        throw PlatformError(ListIndexError(i));
    const TRect& r = tRectangles[i];
    imgFleche.Visible = false;
    const QPoint fleche = PositionFleche(r);
    imgFleche.Top = fleche.y();
    imgFleche.Left = fleche.x();
    imgFleche.Visible = true;
    imgFleche.BringToFront();

    lblLegende.Caption = u' ' + ExtraireNom(i) + u' ';
    const QSize texte = env.mesure.TextExtent(lblLegende, lblLegende.Caption);
    lblLegende.Width = texte.width() + 4;
    lblLegende.Height = texte.height() + 4;
    lblLegende.Top = imgFleche.Top - 10;
    lblLegende.Left = GaucheLegende(r.Left, imgFleche.Left, cdrCarte.Width, lblLegende.Width);
    lblLegende.Visible = true;
    lblLegende.BringToFront();

    // Nine gives eight toggles and a last tick that only stops the timer; the even number leaves
    // the arrow visible.
    ClignotementsRestants(9);
    Timer1.Enabled = true;
}

void TForm1::Timer1Timer()
{
    ClignotementsRestants(ClignotementsRestants() - 1);
    if (ClignotementsRestants() <= 0) {
        Timer1.Enabled = false;
        return;
    }
    imgFleche.Visible = !imgFleche.Visible;
}

void TForm1::imgCarteMouseDown(int X, int Y)
{
    const int touche = TrouverDepartement(tRectangles, NombreDepartements(), X, Y);
    if (touche > 0) {
        // Line indexes start at 1, the list's items at 0.
        cbbNoms.SelectItem(touche - 1);
        iCourant = touche;
    }
    cbbNoms.Visible = false;
    if (cbxAfficher.Checked && bAcces)
        cbbNomsClick();
    else
        MontrerSurCarte(iCourant);
}

}  // namespace carvolin
