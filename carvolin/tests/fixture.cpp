#include "fixture.h"

#include "data.h"

namespace carvolin::test {

void RepondreJuste(TForm1& form)
{
    QString w = form.sLigneCourante;
    form.cbbNumero.Text = ExtraireChamp(w);
    RetirerChamp(w);
    RetirerChamp(w);
    const QString ancien = ExtraireChamp(w);
    if (form.cbbAncien.Visible)
        form.cbbAncien.Text = ancien;
    form.cbbRegion.Text = ExtraireChamp(w);
    form.cbbPrefecture.Text = ExtraireChamp(w);
    for (TComboBox* box : form.tCbbSp)
        if (box->Visible)
            box->Text = ExtraireChamp(w);
}

}  // namespace carvolin::test
