// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "accessibility.h"
#include "annonces.h"
#include "binding_table.h"
#include "form.h"
#include "layout.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace carvolin {

namespace {

using Handler = void (TForm1::*)();

// In the order the view renders them.
// clang-format off
const Binding<TForm1> kBindings[] = {
    {"Image1", &TForm1::Image1},
    {"Image2", &TForm1::Image2},
    {"cdrInfo", &TForm1::cdrInfo},
    {"StaticText2", &TForm1::StaticText2},
    {"Label21", &TForm1::Label21},
    {"cdrCarte", &TForm1::cdrCarte},
    {"imgCarte", &TForm1::imgCarte},
    {"imgFleche", &TForm1::imgFleche},
    {"lblLegende", &TForm1::lblLegende},
    {"StaticText3", &TForm1::StaticText3},
    {"cbxAfficher", &TForm1::cbxAfficher},
    {"StaticText4", &TForm1::StaticText4},
    {"cdrMdP", &TForm1::cdrMdP},
    {"txMdP", &TForm1::txMdP},
    {"btnMdP", &TForm1::btnMdP, &TForm1::btnMdPClick},
    {"btnQuitter", &TForm1::btnQuitter, &TForm1::btnQuitterClick},
    {"btnRecommencer", &TForm1::btnRecommencer, &TForm1::btnRecommencerClick},
    {"cdrCoup", &TForm1::cdrCoup},
    {"stNomActuel", &TForm1::stNomActuel},
    {"Label2", &TForm1::Label2},
    {"cbbNumero", &TForm1::cbbNumero, nullptr, &TForm1::cbbNumeroChange},
    {"cbbAncien", &TForm1::cbbAncien, &TForm1::cbbAncienClick, &TForm1::cbbNumeroChange},
    {"cbbRegion", &TForm1::cbbRegion, &TForm1::cbbRegionClick, &TForm1::cbbNumeroChange},
    {"cbbPrefecture", &TForm1::cbbPrefecture, &TForm1::cbbPrefectureClick, &TForm1::cbbNumeroChange},
    {"cbbSp1", &TForm1::cbbSp1, &TForm1::cbbSp1Click},
    {"cbbSp2", &TForm1::cbbSp2, &TForm1::cbbSp2Click},
    {"cbbSp3", &TForm1::cbbSp3, &TForm1::cbbSp3Click},
    {"cbbSp4", &TForm1::cbbSp4, &TForm1::cbbSp4Click},
    {"cbbSp5", &TForm1::cbbSp5, &TForm1::cbbSp5Click},
    {"cbbSp6", &TForm1::cbbSp6, &TForm1::cbbSp6Click},
    {"cbbNoms", &TForm1::cbbNoms, &TForm1::cbbNomsClick},
};

// Bound after the answer fields and their marks.
const Binding<TForm1> kScoreBindings[] = {
    {"gbxInterro", &TForm1::gbxInterro},
    {"stEval", &TForm1::stEval},
    {"btnEval", &TForm1::btnEval, &TForm1::btnEvalClick},
    {"stPoint", &TForm1::stPoint},
    {"imgJuste", &TForm1::imgJuste},
    {"imgErreur", &TForm1::imgErreur},
    {"btnCorrige", &TForm1::btnCorrige, &TForm1::btnCorrigeClick},
    {"cdrScore", &TForm1::cdrScore},
    {"stScore", &TForm1::stScore},
    {"stNbQuest", &TForm1::stNbQuest},
    {"btnTirer", &TForm1::btnTirer, &TForm1::btnTirerClick},
    {"btnAide", &TForm1::btnAide, &TForm1::btnAideClick},
    {"btnQuestion", &TForm1::btnQuestion, &TForm1::btnQuestionClick},
    {"btnInterro", &TForm1::btnInterro, &TForm1::btnInterroClick},
};
// clang-format on

// "&Consulter" and "&Corrigé" share their letter: it goes to the first, in
// the window's order, that can be pressed.
const char* const kAcceleratorRank[] = {"cbxAfficher", "btnMdP",   "btnQuitter", "btnRecommencer", "btnEval",
                                        "btnCorrige",  "btnTirer", "btnAide",    "btnQuestion",    "btnInterro"};

// What the hint says, for the keyboard.
constexpr char kAnswerDescription[] =
    "Flèches haut et bas pour parcourir les réponses proposées, Alt+flèche bas pour dérouler la liste, ou taper la "
    "réponse";

// Turns a method of the form into a callable that a widget can hold. The press goes through
// Recevoir, not straight to the method. The callable keeps a reference to the form, so the form
// must outlive every widget bound with it.
std::function<void()> Handle(TForm1& form, Handler method)
{
    // A row such as cbbNumero has a null click entry. The empty function returned here tests as
    // false, whereas a lambda around the null pointer would look callable and hand Recevoir a null
    // method.
    if (!method)
        return {};
    return [&form, method] { form.Recevoir(method); };
}

}  // namespace

// Ties the form's controls to the window's widgets in a fixed order: first the main table, then
// the answer fields with their marks, then the score table, and last the first draw. The callbacks
// hold the form and the view by reference, so both must live as long as the window can call them.
void MainWindow::Bind(FormView& view, TForm1& form)
{
    const auto label = [this](const char* name) { return layout.Find<QLabel>(name); };
    const auto handle = [&form](Handler method) { return Handle(form, method); };
    // Goes before the loop over the answer fields, which asks the view for the widget of each box:
    // those boxes are rows of this table.
    BindTable<TForm1>(view, layout, form, kBindings, handle);
    // The picture and the text both close the help panel, since StaticText2Click hides cdrInfo.
    // Their table rows carry no click handler, so a change there does not affect these two.
    view.BindClick(label("Image1"), Handle(form, &TForm1::StaticText2Click));
    view.BindClick(label("StaticText2"), Handle(form, &TForm1::StaticText2Click));
    // The hints written for the mouse, told for the keyboard.
    label("StaticText2")->setAccessibleDescription(QStringLiteral("Entrée, Espace ou Echap ferment l'aide"));
    layout.Find("btnEval")->setAccessibleDescription(
        QStringLiteral("Remplir le formulaire, puis activer ce bouton (Alt+E)"));
    // The map needs the position of the press, which Handle cannot pass on because it takes only
    // methods without parameters.
    view.BindMouseDown(label("imgCarte"), [&form](int x, int y) { form.Recevoir(&TForm1::imgCarteMouseDown, x, y); });
    // The name is given as a function, not as a text, so that it follows lblLegende's caption as
    // it changes.
    view.BindAccessibleName(label("imgCarte"), [&form] { return form.lblLegende.Caption.trimmed(); });
    view.BindDefaultButton(this, layout.Find<QPushButton>("btnMdP"));

    // Marks are matched to fields by position alone: field k takes Marks()[k]. Champs and Marks
    // must keep the same order, and Marks needs at least as many entries, or a mark is drawn and
    // read for the wrong answer.
    const std::vector<Champ> champs = Champs(form);
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const Champ& champ = champs[k];
        QWidget* box = view.WidgetOf(*champ.boite);
        SetAccessibleName(box, champ.nom);
        SetAccessibleDescription(box, QString::fromUtf8(kAnswerDescription));
        QLabel* mark = label(Marks()[k]);
        view.BindImage(mark, *champ.marque);
        // The field is captured by copy because champs is a local vector that is gone when Bind
        // returns; a reference would dangle at the next reading.
        view.BindAccessibleName(
            mark, [&form, champ] { return NomMarque(form, champ); }, true);
    }
    BindTable<TForm1>(view, layout, form, kScoreBindings, handle);
    // The score panel's words stand between its numbers: each number is read
    // with the words before it, "Score : 3" then "sur 5".
    const QStringList words =
        label("cdrScore")->text().split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
    // Only runs of two or more spaces split the panel's text, so "sur 5"-like words with single
    // spaces stay whole. value() gives an empty text when a piece is absent, where an index would
    // be out of range.
    view.BindAccessibleName(label("stScore"), [&form, w = words.value(0)] { return w + u' ' + form.stScore.Caption; });
    view.BindAccessibleName(label("stNbQuest"),
                            [&form, w = words.value(1)] { return w + u' ' + form.stNbQuest.Caption; });

    QList<QAbstractButton*> byRank;
    for (const char* name : kAcceleratorRank)
        byRank << layout.Find<QAbstractButton>(name);
    view.BindAccelerators(this, byRank);
    view.BindTimer(findChild<QTimer*>(QStringLiteral("Timer1")), form.Timer1, Handle(form, &TForm1::Timer1Timer));
    view.BindKeyUp(this, [&form, &view](int key, ShiftState shift) {
        // F1 tells the help again when it is already shown, a list open or not.
        if (key == VK_F1)
            view.RepeatNews();
        // F1 is passed on as well, after the repeat has been asked for, so FormKeyUp receives
        // every key that arrives here.
        form.Recevoir(&TForm1::FormKeyUp, key, shift);
    });
    view.BindSpeech([&form] { return Annonce(form); });

    // The answer starts as true and FormCloseQuery refuses by setting it to false through the
    // reference. It is read as soon as Call returns, so Call has to run the lambda before
    // returning, not queue it.
    fermetureAcceptee = [&form, &view] {
        bool canClose = true;
        view.Call([&] { form.FormCloseQuery(canClose); });
        return canClose;
    };

    // Drawn once everything above is bound, so that the first draw already covers the marks, the
    // spoken names and the score panel.
    view.Render();
    // The help panel's text layout is no work for start-up: done when it first shows.
    new OnFirstShow(layout.Find("cdrInfo"), [this] { LayButtonNamesOverTheirWords(); });
}

}  // namespace carvolin
