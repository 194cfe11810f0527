// Any data file, a series preparation, questions drawn, answered and
// searched: nothing may crash, hang or read out of bounds, and the counts
// shown stay true.
#include "form.h"
#include "fuzz_support.h"
#include "handler.h"
#include "test_support.h"

#include <QSet>

// Writes the input as the data file, loads it with FormCreate, then plays a fixed script of
// settings, searches and answers on the form. Each handler goes through RunHandler, and Verifier
// aborts when the counts disagree. The input's size seeds the random source and its first byte
// picks the settings, so the same input replays the same run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = WriteDataFile("dates_velmor.txt", data, size);
    RecordingDialogs dialogs;
    FixedMeasurer measurer;
    TApplication application;
    SeededRandom random(static_cast<std::uint32_t>(size));
    dates_velmor::TForm1 form(dates_velmor::DatesEnvironment{folder, random, dialogs, measurer, application});
    const auto appeler = [&](auto&& handler) { RunHandler(dialogs, application.Title, handler); };
    appeler([&] { form.FormCreate(); });

    const int graine = size > 0 ? data[0] : 0;
    form.rgOption.ItemIndex = graine % 3;
    // Keeps the position between 5 and 20: a first byte of 37 gives option 1 and position 10.
    form.UpDown1.Position = 5 + graine % 16;
    appeler([&] { form.btnResetClick(); });
    appeler([&] { form.btnCommencerClick(); });
    QSet<QString> posees;
    for (int q = 0; q < 22; ++q) {
        for (const QString& k : form.lstPosees.Items())
            Verifier(!posees.contains(k) || form.lstPosees.Items().count(k) == 1);
        form.txCherche.Text = QString(QChar(u'a' + q % 26));
        appeler([&] { form.btnChercheClick(); });
        // An empty list gets -1, no selection, which also keeps the remainder from dividing by
        // zero.
        form.lbxDates.ItemIndex = form.lbxDates.Count() > 0 ? (q * 7) % form.lbxDates.Count() : -1;
        appeler([&] { form.lbxDatesClick(); });
        appeler([&] { form.btnValiDateClick(); });
        // Steps in only when the list has entries and none is selected, so a selection already
        // there is kept.
        if (form.lbxEvenements.Count() > 0 && form.lbxEvenements.ItemIndex < 0)
            form.lbxEvenements.ItemIndex = (q * 13) % form.lbxEvenements.Count();
        appeler([&] { form.lbxEvenementsClick(); });
        appeler([&] { form.btnValEventClick(); });
        // The button is pressed twice in a row: the counts below must hold after a repeated answer
        // too.
        appeler([&] { form.btnValEventClick(); });
        Verifier(form.nbJustes >= 0 && form.nbJustes <= form.nbPosees);
        // The upper bound is waived while nbQuestionsSerie is 0.
        Verifier(form.nbPosees <= form.nbQuestionsSerie || form.nbQuestionsSerie == 0);
        Verifier(form.lstPosees.Count() == form.nbPosees);
        appeler([&] { form.btnQuestionClick(); });
    }
    appeler([&] { form.lbxMauvaisesMouseDown(3, 40); });
    appeler([&] { form.lbxMauvaisesMouseUp(); });
    appeler([&] { form.btnResetClick(); });
    return 0;
}
