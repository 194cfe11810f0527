// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "data.h"

namespace carvolin::test {

void RepondreJuste(TForm1& form)
{
    const Fiche fiche = LireFiche(form.sLigneCourante);
    form.cbbNumero.Text = fiche.numero;
    if (form.cbbAncien.Visible)
        form.cbbAncien.Text = fiche.ancien;
    form.cbbRegion.Text = fiche.region;
    form.cbbPrefecture.Text = fiche.prefecture;
    // `value(k)` returns an empty string past the end of the list, where indexing would be out of
    // range. Hidden boxes are skipped, since they are not asked.
    for (int k = 0; k < kMaxSousPrefectures; ++k)
        if (form.tCbbSp[k]->Visible)
            form.tCbbSp[k]->Text = fiche.sousPrefectures.value(k);
}

}  // namespace carvolin::test
