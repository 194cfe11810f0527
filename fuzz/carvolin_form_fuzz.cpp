// SPDX-License-Identifier: GPL-3.0-or-later
// Any data file, then a fixed run of the quiz's events: nothing may crash,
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
    const carvolin::Fiche fiche = carvolin::LireFiche(form.sLigneCourante);
    form.cbbNumero.Text = fiche.numero;
    form.cbbAncien.Text = fiche.ancien;
    form.cbbRegion.Text = fiche.region;
    form.cbbPrefecture.Text = fiche.prefecture;
    for (int k = 0; k < carvolin::kMaxSousPrefectures; ++k)
        form.tCbbSp[k]->Text = fiche.sousPrefectures.value(k);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using carvolin::TForm1;
    const QString folder = WriteDataFile("carvolin.txn", data, size);
    RecordingDialogs dialogs;
    FixedMeasurer mesure;
    TApplication application{"Carvolin"};
    SeededRandom random(static_cast<std::uint32_t>(size));
    TForm1 form(carvolin::Environnement{folder, {"/O"}, "6248", ",", random, dialogs, mesure, application});
    const auto faire = [&](const auto& action) {
        RunHandler(dialogs, application.Title, action);
        // A failed load leaves the window harmless: its own message and nothing more.
        Verifier(form.bDonnees || (dialogs.errors.size() == 1 && dialogs.informations.isEmpty()));
    };
    const auto appeler = [&](auto... evenement) { faire([&] { form.Recevoir(evenement...); }); };
    appeler(&TForm1::FormCreate);

    std::set<int> poses;
    int question = -1;     // the nbCoups the answers belong to
    bool montree = false;  // the question's answers have been shown
    bool notee = false;    // the question has scored
    const auto evaluer = [&] {
        const double avant = form.rTotal;
        appeler(&TForm1::btnEvalClick);
        // The score rises only at the first evaluation of a question whose answers were never shown.
        if (form.rTotal != avant) {
            Verifier(!montree && !notee && form.rTotal - avant <= 1);
            notee = true;
        }
    };
    for (int q = 0; q < 12; ++q) {
        if (form.nbCoups != question) {
            question = form.nbCoups;
            montree = notee = false;
        }
        if (form.bDonnees && form.nbCoups <= form.nbCoupsMax && !form.EnConsultation())
            poses.insert(form.LigneAttendue());
        if (q % 3 != 2)
            RepondreDepuisLaLigne(form);
        if (q % 4 == 1) {
            form.txMdP.Text = QStringLiteral("6248");
            appeler(&TForm1::btnMdPClick);
            montree = true;
        }
        appeler(&TForm1::cbbNumeroChange);
        evaluer();
        evaluer();
        Verifier(form.rTotal >= 0 && form.rTotal <= form.nbCoupsMax);
        appeler(&TForm1::btnCorrigeClick);
        montree = true;
        appeler(&TForm1::imgCarteMouseDown, q * 29 % 360, q * 31 % 350);
        for (int tick = 0; tick < 3; ++tick)
            appeler(&TForm1::Timer1Timer);
        appeler(&TForm1::btnTirerClick);
        Verifier(form.nbCoups >= 0 && form.nbCoups <= form.nbCoupsMax);
    }
    Verifier(static_cast<int>(poses.size()) == form.nbCoupsMax || !form.bDonnees);
    appeler(&TForm1::btnQuestionClick);
    form.cbbNoms.SelectItem(static_cast<int>(size % 7));
    appeler(&TForm1::cbbNomsClick);
    appeler(&TForm1::btnInterroClick);
    faire([&] {
        form.cbxAfficher.SetChecked(false);
        form.cbxAfficher.SetChecked(true);
    });
    appeler(&TForm1::btnRecommencerClick);
    return 0;
}
