// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "annonces.h"
#include "binding_table.h"
#include "layout.h"
#include "radio_item.h"
#include "text_rooms.h"
#include "up_down_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace dates_velmor {

namespace {

// In the order of the layout, which the view renders them in.
// clang-format off
const Binding<TForm1> kBindings[] = {
    {"Shape2", &TForm1::Shape2},
    {"Image1", &TForm1::Image1},
    {"Image2", &TForm1::Image2},
    {"cdrEvenements", &TForm1::cdrEvenements},
    {"Label2", &TForm1::Label2},
    {"stDate", &TForm1::stDate},
    {"lblPtInterro", &TForm1::lblPtInterro},
    {"Label3", &TForm1::Label3},
    {"btnValEvent", &TForm1::btnValEvent, &TForm1::btnValEventClick},
    {"imgEvent", &TForm1::imgEvent},
    {"stEvalEvent", &TForm1::stEvalEvent},
    {"gbxChercher", &TForm1::gbxChercher},
    {"txCherche", &TForm1::txCherche},
    {"btnCherche", &TForm1::btnCherche, &TForm1::btnChercheClick},
    {.name = "lbxEvenements", .control = &TForm1::lbxEvenements, .onClick = &TForm1::lbxEvenementsClick,
     .onDoubleClick = &TForm1::btnValEventClick},
    {"cdrBilan", &TForm1::cdrBilan},
    {"Label6", &TForm1::Label6},
    {"lblApprec", &TForm1::lblApprec},
    {"lblAppreciation", &TForm1::lblAppreciation},
    {"imgBilanBof", &TForm1::imgBilanBof},
    {"imgBilanBon", &TForm1::imgBilanBon},
    {"imgBilanMal", &TForm1::imgBilanMal},
    {"Label10", &TForm1::Label10},
    {"lbxBonnes", &TForm1::lbxBonnes},
    {"Label11", &TForm1::Label11},
    {.name = "lbxMauvaises", .control = &TForm1::lbxMauvaises, .onWalk = &TForm1::lbxMauvaisesKeyDown},
    {"Label1", &TForm1::Label1},
    {.name = "lbxCorrige", .control = &TForm1::lbxCorrige, .onWalk = &TForm1::lbxCorrigeKeyDown},
    {"lblItem", &TForm1::lblItem},
    {"cdrOptions", &TForm1::cdrOptions},
};

// After the options' radio group.
const Binding<TForm1> kLaterBindings[] = {
    {"GroupBox1", &TForm1::GroupBox1},
    {"Label8", &TForm1::Label8},
};

// After the number of questions.
const Binding<TForm1> kLastBindings[] = {
    {"cdrDates", &TForm1::cdrDates},
    {"Label4", &TForm1::Label4},
    {"stEvent", &TForm1::stEvent},
    {"Label5", &TForm1::Label5},
    {"btnValiDate", &TForm1::btnValiDate, &TForm1::btnValiDateClick},
    {"imgDate", &TForm1::imgDate},
    {"stEvalDate", &TForm1::stEvalDate},
    {.name = "lbxDates", .control = &TForm1::lbxDates, .onClick = &TForm1::lbxDatesClick,
     .onDoubleClick = &TForm1::btnValiDateClick},
    {"cdrCommandes", &TForm1::cdrCommandes},
    {"lblNbQuestions", &TForm1::lblNbQuestions},
    {"btnCommencer", &TForm1::btnCommencer, &TForm1::btnCommencerClick},
    {"btnQuestion", &TForm1::btnQuestion, &TForm1::btnQuestionClick},
    {"btnReset", &TForm1::btnReset, &TForm1::btnResetClick},
    {"btnFin", &TForm1::btnFin, &TForm1::btnFinClick},
    {"btnInfo", &TForm1::btnInfo, &TForm1::btnInfoClick},
    {"cdrEval", &TForm1::cdrEval},
    {"lblBR_est", &TForm1::lblBR_est},
    {"lblBonneRep", &TForm1::lblBonneRep},
    {"Label9", &TForm1::Label9},
    {"stNotation", &TForm1::stNotation},
    {"btnContinuer2", &TForm1::btnContinuer2, &TForm1::btnQuestionClick},
    {"Label7", &TForm1::Label7},
    {"lblRepUser", &TForm1::lblRepUser},
};
// clang-format on

// The step's command first: after the last answer Alt+R gives the results,
// while the question is open it searches.
const char* const kAcceleratorRank[] = {"btnQuestion", "btnContinuer2", "btnCommencer", "btnReset",
                                        "btnValiDate", "btnValEvent",   "btnCherche"};
}  // namespace

// Ties the form's controls to the widgets that the layout holds, by name, so the names here must
// match those of kLayout in layout.cpp. The view renders controls in the order they are bound: the
// options' radio group and the number box, which no table row can describe, are therefore bound by
// hand between the three tables, at the places they have in the layout. Accelerators, tab order
// and accessible texts come last.
void MainWindow::Bind()
{
    // Turns a handler of the form into a call on this window's form: &TForm1::btnFinClick becomes
    // a function that runs form.btnFinClick(). It captures the window's pointer, so what it
    // returns must not be called after the window is gone. The three tables share it.
    const auto handle = [this](void (TForm1::*method)()) { return [this, method] { (form.*method)(); }; };
    // The heights are those TForm1's constructor sets: 20 for the events and the dates, 16 for
    // lbxBonnes, 15 for lbxMauvaises and lbxCorrige. Taking them from the form keeps one number
    // for the widget and the form.
    for (const auto& [name, list] :
         {std::pair{"lbxEvenements", &form.lbxEvenements}, std::pair{"lbxBonnes", &form.lbxBonnes},
          std::pair{"lbxMauvaises", &form.lbxMauvaises}, std::pair{"lbxCorrige", &form.lbxCorrige},
          std::pair{"lbxDates", &form.lbxDates}})
        SetRowHeight(layout.Find<QListWidget>(name), list->ItemHeight);

    BindTable<TForm1>(view, layout, form, kBindings, handle);
    // The row of stDate in the layout has a width and height of 0, so its height is taken from the
    // font really in use: a font 30 pixels high gives 34.
    form.stDate.Height = layout.Find("stDate")->fontMetrics().height() + 4;
    form.lblPtInterro.Width = view.TextExtent(form.lblPtInterro, QStringLiteral("?")).width() + QuestionMarkMargins;
    // The binding tables have columns for a click, a double click and a walk, but none for a
    // released key, so the search box gets its handler here.
    view.BindWidgetKeyUp(layout.Find("txCherche"),
                         [this](int key, ShiftState shift) { form.txChercheKeyUp(key, shift); });
    // These three rows are 1 by 1 in the layout. The label must take the size of its text before
    // it is read, or the form would be told 1 by 1; a text of 104 by 16 gives the form's heading
    // the same 104 by 16.
    for (const auto& [name, heading] : {std::pair{"Label10", &form.Label10}, std::pair{"Label11", &form.Label11},
                                        std::pair{"Label1", &form.Label1}}) {
        QWidget* label = layout.Find(name);
        label->adjustSize();
        heading->Width = label->width();
        heading->Height = label->height();
    }
    auto* mauvaises = layout.Find<QListWidget>("lbxMauvaises");
    auto* corrige = layout.Find<QListWidget>("lbxCorrige");
    // A press passes its position, from which the form finds the line to show; the release ends
    // the inspection and needs none. The keyboard's way in is the onWalk column of the table.
    view.BindListMouse(
        mauvaises, form.lbxMauvaises, [this](int x, int y) { form.lbxMauvaisesMouseDown(x, y); },
        [this] { form.lbxMauvaisesMouseUp(); });
    view.BindListMouse(
        corrige, form.lbxCorrige, [this](int x, int y) { form.lbxCorrigeMouseDown(x, y); },
        [this] { form.lbxCorrigeMouseUp(); });
    // A walk by keyboard has no release to end it, so losing the focus does, with one handler for
    // both lists.
    for (QListWidget* list : {mauvaises, corrige})
        view.BindExit(list, [this] { form.lbxSommaireExit(); });

    // The options are the form's, as its caption.
    auto* group = layout.Find<QGroupBox>("rgOption");
    group->setTitle(form.rgOption.Caption);
    auto* buttons = new QButtonGroup(group);
    // The button's id is its index in Items, so that the checked id and ItemIndex are the same
    // number: id 2 is the random choice, set at the start. Without an explicit id QButtonGroup
    // would give out negative ones.
    for (int i = 0; i < form.rgOption.Items.size(); ++i) {
        auto* item = new RadioItem(form.rgOption.Items[i], group);
        // The left edges are 9, 179 and 349; the last button ends at 517, inside the 519 pixels of
        // rgOption. A fourth option would begin at 519, outside the box, so the step of 170 would
        // have to shrink.
        item->setGeometry(9 + i * 170, 22, 168, 30);
        buttons->addButton(item, i);
    }
    view.BindRadioGroup(group, buttons, form.rgOption);
    BindTable<TForm1>(view, layout, form, kLaterBindings, handle);
    // One widget stands for two controls of the form, the arrows and the number's text. The cast
    // is not checked at run time, so the UpDown1 row must go on being created as an UpDownBox.
    view.BindUpDown(static_cast<UpDownBox*>(layout.Find("UpDown1")), form.UpDown1, form.mskNbQuestions);
    BindTable<TForm1>(view, layout, form, kLastBindings, handle);

    // The radio buttons are created above and have no name in the tab table, so they are gathered
    // from the group box and handed over with the number box that follows them.
    QList<QWidget*> radiosThenNumber;
    for (QAbstractButton* item : group->findChildren<RadioItem*>())
        radiosThenNumber << item;
    radiosThenNumber << layout.Find("UpDown1");
    layout.ApplyTabOrder(TabOrder(), radiosThenNumber);

    // Captions can share a letter, as the two "&Valider" buttons do, and Qt takes one shortcut on
    // two active widgets as ambiguous instead of clicking either. The list's order settles which
    // button comes first.
    QList<QAbstractButton*> byRank;
    for (const char* name : kAcceleratorRank)
        byRank << layout.Find<QAbstractButton>(name);
    view.BindAccelerators(this, byRank);

    layout.Find("lbxDates")->setAccessibleName(QStringLiteral("Dates"));
    layout.Find("lbxEvenements")->setAccessibleName(QStringLiteral("Evénements"));
    layout.Find("Image2")->setAccessibleName(Citation());
    // The caption ends with a space, which a screen reader reads as a pause.
    layout.Find("btnReset")->setAccessibleName(form.btnReset.Caption.trimmed());
    // The text is worked out at each call, from a reference to the form's own control; a temporary
    // must not be passed. While stEvalDate is hidden, as it is at the start, imgDate is told as
    // awaiting the answer; once it is visible, as its caption.
    const auto mark = [](const TTextControl& eval) {
        return [&eval] { return eval.Visible ? eval.Caption : QStringLiteral("Attente de la réponse"); };
    };
    view.BindAccessibleName(layout.Find("imgDate"), mark(form.stEvalDate));
    view.BindAccessibleName(layout.Find("imgEvent"), mark(form.stEvalEvent));
    for (const char* face : {"imgBilanBon", "imgBilanBof", "imgBilanMal"})
        view.BindAccessibleName(layout.Find(face), [this] { return form.lblAppreciation.Caption; });
    // The texts written for the mouse, told for the keyboard where they are read.
    const QString walk = QStringLiteral(
        "Flèches pour parcourir la liste, taper le début d'une ligne pour la trouver, "
        "Entrée ou Espace pour la choisir");
    layout.Find("lbxDates")->setAccessibleDescription(walk);
    layout.Find("btnQuestion")
        ->setAccessibleDescription(QStringLiteral("Passer à la question suivante, ou au bilan après la dernière"));
    layout.Find("lbxEvenements")->setAccessibleDescription(walk);
    // The visible labels say "Cliquer"; the spoken ones say "Choisir", which holds for the
    // keyboard too.
    layout.Find("Label5")->setAccessibleName(QStringLiteral("Choisir une date dans la liste ci-dessous, puis"));
    layout.Find("Label3")->setAccessibleName(QStringLiteral("Choisir dans la liste ou y rechercher un mot, puis"));
    view.BindSpeech([this] { return Annonce(form); });
}

}  // namespace dates_velmor
