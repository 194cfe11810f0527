#include "main_window.h"

#include "annonces.h"
#include "form.h"
#include "layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <span>
#include <type_traits>
#include <variant>

namespace carvolin {

namespace {

using Handler = void (TForm1::*)();

// A widget of the layout, the control of the form it shows, and the handlers
// its events run.
struct Binding {
    const char* name;
    std::variant<TTextControl TForm1::*, TImage TForm1::*, TButton TForm1::*, TComboBox TForm1::*,
                 TCheckBox TForm1::*, TEdit TForm1::*>
        control;
    Handler onClick = nullptr;
    Handler onChange = nullptr;
};

// In the order the view renders them.
const Binding kBindings[] = {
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
const Binding kScoreBindings[] = {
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

// "&Consulter" and "&Corrigé" share their letter: it goes to the first, in
// the window's order, that can be pressed.
const char* const kAcceleratorRank[] = {"cbxAfficher", "btnMdP",     "btnQuitter", "btnRecommencer", "btnEval",
                                        "btnCorrige",  "btnTirer",   "btnAide",    "btnQuestion",    "btnInterro"};

// What the hint says, for the keyboard.
constexpr char kAnswerDescription[] =
    "Flèches haut et bas pour parcourir les réponses proposées, Alt+flèche bas pour dérouler la liste, ou taper la "
    "réponse";

std::function<void()> Handle(TForm1& form, Handler method)
{
    if (!method)
        return {};
    return [&form, method] { form.Recevoir(method); };
}

void BindAll(FormView& view, TForm1& form, const LaidOutWidgets& layout, std::span<const Binding> bindings)
{
    for (const Binding& binding : bindings) {
        QWidget* widget = layout.Find(binding.name);
        const Row& row = layout.RowNamed(QString::fromUtf8(binding.name));
        std::visit(
            [&](auto member) {
                auto& control = form.*member;
                using Control = std::decay_t<decltype(control)>;
                if constexpr (std::is_same_v<Control, TTextControl>)
                    view.BindText(qobject_cast<QLabel*>(widget), WithLayoutColours(control, row));
                else if constexpr (std::is_same_v<Control, TImage>)
                    view.BindImage(qobject_cast<QLabel*>(widget), control);
                else if constexpr (std::is_same_v<Control, TButton>)
                    view.BindButton(qobject_cast<QPushButton*>(widget), control, Handle(form, binding.onClick));
                else if constexpr (std::is_same_v<Control, TComboBox>)
                    view.BindComboBox(qobject_cast<QComboBox*>(widget), control, Handle(form, binding.onClick),
                                      Handle(form, binding.onChange));
                else if constexpr (std::is_same_v<Control, TCheckBox>)
                    view.BindCheckBox(qobject_cast<QCheckBox*>(widget), control);
                else
                    view.BindEdit(qobject_cast<QLineEdit*>(widget), control);
            },
            binding.control);
    }
}
}  // namespace

void MainWindow::Bind(FormView& view, TForm1& form)
{
    const auto label = [this](const char* name) { return layout.Find<QLabel>(name); };
    BindAll(view, form, layout, kBindings);
    view.BindClick(label("Image1"), Handle(form, &TForm1::StaticText2Click));
    view.BindClick(label("StaticText2"), Handle(form, &TForm1::StaticText2Click));
    // The hints written for the mouse, told for the keyboard.
    label("StaticText2")->setAccessibleDescription(QStringLiteral("Entrée, Espace ou Echap ferment l'aide"));
    layout.Find("btnEval")->setAccessibleDescription(
        QStringLiteral("Remplir le formulaire, puis activer ce bouton (Alt+E)"));
    view.BindMouseDown(label("imgCarte"), [&form](int x, int y) { form.Recevoir(&TForm1::imgCarteMouseDown, x, y); });
    view.BindAccessibleName(label("imgCarte"), [&form] { return form.lblLegende.Caption.trimmed(); });
    view.BindDefaultButton(this, layout.Find<QPushButton>("btnMdP"));

    const std::vector<Champ> champs = Champs(form);
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const Champ& champ = champs[k];
        QWidget* box = view.WidgetOf(*champ.boite);
        box->setAccessibleName(champ.nom);
        box->setAccessibleDescription(QString::fromUtf8(kAnswerDescription));
        QLabel* mark = label(Marks()[k]);
        view.BindImage(mark, *champ.marque);
        view.BindAccessibleName(mark, [&form, champ] { return NomMarque(form, champ); }, true);
    }
    view.Bind(layout.Find("gbxInterro"), form.gbxInterro);
    BindAll(view, form, layout, kScoreBindings);

    QList<QAbstractButton*> byRank;
    for (const char* name : kAcceleratorRank)
        byRank << layout.Find<QAbstractButton>(name);
    view.BindAccelerators(this, byRank);
    view.BindTimer(findChild<QTimer*>(QStringLiteral("Timer1")), form.Timer1, Handle(form, &TForm1::Timer1Timer));
    view.BindKeyUp(this, [&form, &view](int key, ShiftState shift) {
        // F1 tells the help again when it is already shown, a list open or not.
        if (key == VK_F1)
            view.RepeatNews();
        form.Recevoir(&TForm1::FormKeyUp, key, shift);
    });
    view.BindSpeech([&form] { return Annonce(form); });

    fermetureAcceptee = [&form] {
        bool canClose = true;
        form.FormCloseQuery(canClose);
        return canClose;
    };

    view.Render();
    // The help panel's text layout is no work for start-up: done when it first shows.
    new OnFirstShow(layout.Find("cdrInfo"), [this] { LayButtonNamesOverTheirWords(); });
}

}  // namespace carvolin
