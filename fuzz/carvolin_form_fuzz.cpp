// Any data file, then a fixed run of the quiz's handlers: nothing may crash,
// hang or read out of bounds, and the series' figures stay true.
#include "data.h"
#include "form.h"
#include "fuzz_support.h"
#include "handler.h"
#include "test_support.h"


#include <set>

namespace {

void RepondreDepuisLaLigne(carvolin::TForm1& form)
{
    QString w = form.sLigneCourante;
    form.cbbNumero.Text = carvolin::ExtraireChamp(w);
    carvolin::RetirerChamp(w);
    carvolin::RetirerChamp(w);
    form.cbbAncien.Text = carvolin::ExtraireChamp(w);
    form.cbbRegion.Text = carvolin::ExtraireChamp(w);
    form.cbbPrefecture.Text = carvolin::ExtraireChamp(w);
    for (TComboBox* box : form.tCbbSp)
        box->Text = carvolin::ExtraireChamp(w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = WriteDataFile("carvolin.txn", data, size);
    RecordingDialogs dialogs;
    FixedMeasurer mesure;
    TApplication application{"Carvolin"};
    SeededRandom random(static_cast<std::uint32_t>(size));
    carvolin::TForm1 form(carvolin::Environnement{folder, {"/O"}, "6248", ",", random, dialogs, mesure, application});
    const auto appeler = [&](auto&& handler) { RunHandler(dialogs, application.Title, handler); };
    appeler([&] { form.FormCreate(); });

    std::set<int> poses;
    for (int q = 0; q < 12; ++q) {
        if (form.bDonnees && form.nbCoups <= form.nbCoupsMax && form.btnQuestion.Tag == 0)
            poses.insert(form.btnTirer.Tag);
        if (q % 3 != 2)
            RepondreDepuisLaLigne(form);
        appeler([&] { form.btnEvalClick(); });
        appeler([&] { form.btnEvalClick(); });
        Verifier(form.rTotal >= 0 && form.rTotal <= form.nbCoupsMax);
        appeler([&] { form.btnCorrigeClick(); });
        appeler([&] { form.imgCarteMouseDown(q * 29 % 360, q * 31 % 350); });
        for (int tick = 0; tick < 3; ++tick)
            appeler([&] { form.Timer1Timer(); });
        appeler([&] { form.btnTirerClick(); });
        Verifier(form.nbCoups >= 0 && form.nbCoups <= form.nbCoupsMax);
    }
    Verifier(static_cast<int>(poses.size()) == (form.bDonnees ? form.nbCoupsMax : 0) || !form.bDonnees);
    appeler([&] { form.btnQuestionClick(); });
    appeler([&] { form.cbbNoms.SelectItem(static_cast<int>(size % 7)); form.cbbNomsClick(); });
    appeler([&] { form.btnInterroClick(); });
    appeler([&] { form.cbxAfficher.SetChecked(false); form.cbxAfficher.SetChecked(true); });
    appeler([&] { form.btnRecommencerClick(); });
    return 0;
}
