#include "main_window.h"

#include "accessibility.h"
#include "annonces.h"
#include "form.h"
#include "baked_pictures.h"
#include "drop_down_box.h"
#include "focus_frame_label.h"
#include "group_box_style.h"

#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace carvolin {

namespace {

// Pictures and labels are drawn by their parent; every other kind is a window
// of its own and lies above them.
enum class Kind { Picture, Label, StaticText, Panel, GroupBox, Button, CheckBox, ComboBox, Edit };
enum class Border { None, Sunken, Single, Raised, Raised2 };

struct Font {
    int pixels = 0;  // 0: the parent's
    bool bold = false;
    bool italic = false;
    bool underline = false;
    const char* family = nullptr;
};

struct Row {
    const char* name;
    const char* parent = "";  // "": the window
    Kind kind;
    int x, y, w, h;
    const char* text = "";
    const char* hint = "";
    Font font = {};
    std::optional<QRgb> colour = {};
    std::optional<QRgb> fontColour = {};
    Border border = Border::None;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    bool fitText = false;  // sized to the text + 4 pixels
    const char* over = nullptr;  // the wrapped label whose words this one covers, in red
    const char* accessible = nullptr;
};

constexpr QRgb kNavy = 0x000080;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kPaleYellow = 0xFFFF80;
constexpr QRgb kScoreBox = 0xF9F79B;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

constexpr Font kButton{13};
constexpr Font kHeading16{16, true, false, true};
constexpr Font kHeading13{13, true, false, true};
constexpr Font kFieldLabel{13, true, true};
constexpr Font kAnswer{15, true};
constexpr Font kSmallArial{11, false, false, false, "Arial"};

constexpr char kAnswerHint[] = "Cliquer la petite flèche de droite pour dérouler la liste des réponses proposées";
// What the hint says, for the keyboard.
constexpr char kAnswerDescription[] =
    "Flèches haut et bas pour parcourir les réponses proposées, Alt+flèche bas pour dérouler la liste, ou taper la "
    "réponse";

// Rows in creation order: a parent's children are created, and stacked, in
// the order they appear here.
const Row kLayout[] = {
    {.name = "Image1", .kind = Kind::Picture, .x = 6, .y = 3, .w = 91, .h = 73},
    {.name = "Image2", .kind = Kind::Picture, .x = 103, .y = 5, .w = 678, .h = 70},

    {.name = "cdrInfo", .kind = Kind::Panel, .x = 3, .y = 112, .w = 363, .h = 448, .border = Border::Single},
    {.name = "Label15", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 4, .w = 140, .h = 24,
     .text = "Comment jouer", .font = kHeading16, .fontColour = kMaroon},
    {.name = "StaticText2", .parent = "cdrInfo", .kind = Kind::StaticText, .x = 327, .y = 3, .w = 25, .h = 26,
     .text = " X", .font = {16, true, false, false, "Arial Black"}, .border = Border::Sunken,
     .accessible = "Fermer l'aide"},
    {.name = "Label7", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 26, .w = 349, .h = 70,
     .text = "Un département pris au hasard est proposé. Il faut remplir chaque zone de saisie (blanche)  :  "
             "dérouler la liste des réponses possibles (petite flèche à  droite),  puis cliquer celle que l'on "
             "pense être la bonne.",
     .font = kButton, .wrap = true},
    {.name = "Label16", .parent = "cdrInfo", .kind = Kind::Label, .x = 5, .y = 90, .w = 184, .h = 19,
     .text = "Evaluation", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label11", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 106, .w = 349, .h = 68,
     .text = "Quand les zones sont remplies (au moins deux), cliquer le bouton Evaluer : une coche verte sera "
             "affichée près de chaque bonne réponse, une croix rouge près de chaque mauvaise ( fausse, redoublée "
             "ou case vide).",
     .font = kButton, .wrap = true},
    {.name = "Label24", .parent = "cdrInfo", .kind = Kind::Label, .x = 50, .y = 122, .w = 49, .h = 20,
     .text = "Evaluer", .font = kButton, .fontColour = kRed, .over = "Label11"},
    {.name = "Label17", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 170, .w = 127, .h = 21,
     .text = "Voir la correction", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label12", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 188, .w = 349, .h = 38,
     .text = "En cliquant le bouton Corrigé, on fait rectifier ou compléter les réponses fausses ou inexistantes.",
     .font = kButton, .wrap = true},
    {.name = "Label25", .parent = "cdrInfo", .kind = Kind::Label, .x = 132, .y = 188, .w = 46, .h = 20,
     .text = "Corrigé", .font = kButton, .fontColour = kRed, .over = "Label12"},
    {.name = "Label18", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 220, .w = 79, .h = 18,
     .text = "Notation", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label13", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 235, .w = 349, .h = 38,
     .text = "Si tout est bon, on a un point de plus ; si 2 réponses au moins sont justes, on a un demi-point..",
     .font = kButton, .wrap = true},
    {.name = "Label14", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 267, .w = 349, .h = 38,
     .text = "Cliquer le bouton Question suivante pour lancer un nouveau tirage au sort (une partie compte 10 "
             "coups).",
     .font = kButton, .wrap = true},
    {.name = "Label26", .parent = "cdrInfo", .kind = Kind::Label, .x = 108, .y = 267, .w = 109, .h = 20,
     .text = "Question suivante", .font = kButton, .fontColour = kRed, .over = "Label14"},
    {.name = "Label20", .parent = "cdrInfo", .kind = Kind::Label, .x = 6, .y = 301, .w = 92, .h = 18,
     .text = "Consultation", .font = kHeading13, .fontColour = kMaroon},
    {.name = "Label21", .parent = "cdrInfo", .kind = Kind::Label, .x = 8, .y = 320, .w = 349, .h = 64,
     .font = kButton, .wrap = true},
    {.name = "Label27", .parent = "cdrInfo", .kind = Kind::Label, .x = 51, .y = 336, .w = 58, .h = 18,
     .text = "Consulter", .font = kButton, .fontColour = kRed, .over = "Label21"},
    {.name = "Label28", .parent = "cdrInfo", .kind = Kind::Label, .x = 222, .y = 336, .w = 123, .h = 20,
     .text = "Afficher les données", .font = kButton, .fontColour = kRed, .over = "Label21"},
    {.name = "Label22", .parent = "cdrInfo", .kind = Kind::Label, .x = 10, .y = 387, .w = 349, .h = 33,
     .text = "Cliquer le département sur la carte ou son nom dans la liste. Si une question est en cours, elle "
             "est annulée.",
     .font = kButton, .wrap = true},
    {.name = "StaticText1", .parent = "cdrInfo", .kind = Kind::StaticText, .x = 5, .y = 423, .w = 350, .h = 20,
     .text = "Carvolin.exe", .font = {13, true, true}, .fontColour = 0x0000FF, .border = Border::Sunken,
     .align = kCentred},

    {.name = "cdrCarte", .kind = Kind::Panel, .x = 6, .y = 117, .w = 362, .h = 448, .border = Border::Raised},
    {.name = "imgCarte", .parent = "cdrCarte", .kind = Kind::Picture, .x = 5, .y = 5, .w = 356, .h = 350},
    {.name = "imgFleche", .parent = "cdrCarte", .kind = Kind::Picture, .x = 10, .y = 10, .w = 19, .h = 18},
    {.name = "lblLegende", .parent = "cdrCarte", .kind = Kind::StaticText, .x = 25, .y = 336, .w = 0, .h = 0,
     .font = kSmallArial, .colour = kPaleYellow, .border = Border::Single, .fitText = true},
    {.name = "StaticText3", .parent = "cdrCarte", .kind = Kind::StaticText, .x = 21, .y = 366, .w = 292, .h = 18,
     .text = "  Cliquer bien au milieu d'un département pour voir son nom  ", .font = kSmallArial,
     .colour = kPaleYellow, .border = Border::Single, .fitText = true},
    {.name = "cbxAfficher", .parent = "cdrCarte", .kind = Kind::CheckBox, .x = 21, .y = 396, .w = 292, .h = 20,
     .text = "Afficher les &données du département pointé",
     .hint = "Accès aux données du département pointé, met fin à la partie en cours.", .font = kButton},

    {.name = "StaticText4", .kind = Kind::StaticText, .x = 337, .y = 87, .w = 159, .h = 28,
     .text = "Mode Consultation", .colour = 0x00FF00, .border = Border::Sunken, .align = kCentred},

    {.name = "cdrMdP", .kind = Kind::Panel, .x = 260, .y = 232, .w = 243, .h = 138, .colour = 0x5275EF,
     .border = Border::Raised2},
    {.name = "Label19", .parent = "cdrMdP", .kind = Kind::Label, .x = 5, .y = 7, .w = 226, .h = 52,
     .text = "Les données sur les départements     sont protégées par un code d'accès.              Entrez ce "
             "code  :",
     .font = kButton, .fontColour = kWhite, .align = kCentred, .wrap = true},
    {.name = "txMdP", .parent = "cdrMdP", .kind = Kind::Edit, .x = 57, .y = 61, .w = 132, .h = 28,
     .font = {16}, .accessible = "Code d'accès"},
    {.name = "btnMdP", .parent = "cdrMdP", .kind = Kind::Button, .x = 62, .y = 99, .w = 129, .h = 29,
     .text = "&Valider le code", .font = kButton},

    {.name = "btnQuitter", .kind = Kind::Button, .x = 658, .y = 84, .w = 92, .h = 32, .text = "&Quitter",
     .font = kButton},
    {.name = "btnRecommencer", .kind = Kind::Button, .x = 201, .y = 83, .w = 123, .h = 32,
     .text = "&Nouvelle série", .hint = "Nouvelle série de 10 questions sur les départements", .font = kButton},

    {.name = "cdrCoup", .kind = Kind::Panel, .x = 374, .y = 119, .w = 415, .h = 488, .font = {13},
     .colour = 0xC6E4FD, .border = Border::Raised},
    {.name = "stNomActuel", .parent = "cdrCoup", .kind = Kind::StaticText, .x = 16, .y = 10, .w = 285, .h = 31,
     .font = {21, true}, .fontColour = kNavy, .border = Border::Sunken, .align = kCentred},
    {.name = "cbbNumero", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 314, .y = 9, .w = 52, .h = 28,
     .hint = kAnswerHint, .font = {16, true}},
    {.name = "Label5", .parent = "cdrCoup", .kind = Kind::Label, .x = 312, .y = 37, .w = 66, .h = 22,
     .text = "Numéro", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "imgNumero", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 9, .w = 29, .h = 25},
    {.name = "Label2", .parent = "cdrCoup", .kind = Kind::Label, .x = 3, .y = 58, .w = 92, .h = 23,
     .text = "Nom ancien ", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "cbbAncien", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 55, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgAncien", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 55, .w = 29, .h = 25},
    {.name = "Label1", .parent = "cdrCoup", .kind = Kind::Label, .x = 36, .y = 90, .w = 55, .h = 23,
     .text = "Région", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "cbbRegion", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 86, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgRegion", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 86, .w = 29, .h = 25},
    {.name = "Label3", .parent = "cdrCoup", .kind = Kind::Label, .x = 12, .y = 124, .w = 82, .h = 23,
     .text = "Préfecture", .font = kFieldLabel, .fontColour = kNavy},
    {.name = "cbbPrefecture", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 119, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgPref", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 119, .w = 29, .h = 25},
    {.name = "Label4", .parent = "cdrCoup", .kind = Kind::Label, .x = 4, .y = 164, .w = 93, .h = 39,
     .text = "Sous- préfecture(s) ", .font = kFieldLabel, .fontColour = kNavy, .align = kCentred, .wrap = true,
     .accessible = "Sous-préfecture(s)"},
    {.name = "cbbSp1", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 156, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp2", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 186, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp3", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 216, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp4", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 247, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp5", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 278, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "cbbSp6", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 96, .y = 308, .w = 270, .h = 26,
     .hint = kAnswerHint, .font = kAnswer},
    {.name = "imgSp1", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 156, .w = 29, .h = 25},
    {.name = "imgSp2", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 186, .w = 29, .h = 25},
    {.name = "imgSp3", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 216, .w = 29, .h = 25},
    {.name = "imgSp4", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 247, .w = 29, .h = 25},
    {.name = "imgSp5", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 278, .w = 29, .h = 25},
    {.name = "imgSp6", .parent = "cdrCoup", .kind = Kind::Picture, .x = 369, .y = 308, .w = 29, .h = 25},
    {.name = "cbbNoms", .parent = "cdrCoup", .kind = Kind::ComboBox, .x = 18, .y = 12, .w = 283, .h = 26,
     .font = kAnswer, .accessible = "Département à consulter"},
    {.name = "gbxInterro", .parent = "cdrCoup", .kind = Kind::GroupBox, .x = 10, .y = 351, .w = 400, .h = 133,
     .text = "  Bilan des réponses sur ce département   "},
    {.name = "Label23", .parent = "gbxInterro", .kind = Kind::Label, .x = 4, .y = 35, .w = 99, .h = 87,
     .text = "Compléter le formulaire (choix sur listes ou saisie), puis cliquer ====>",
     .font = {13, false, true, false, "Arial"}, .fontColour = kRed, .align = kCentred, .wrap = true,
     .accessible = "Compléter le formulaire (choix sur listes ou saisie), puis activer le bouton Evaluer"},
    {.name = "Label6", .parent = "gbxInterro", .kind = Kind::Label, .x = 103, .y = 19, .w = 133, .h = 26,
     .text = "Réponses justes :", .font = {15}},
    {.name = "stEval", .parent = "gbxInterro", .kind = Kind::StaticText, .x = 107, .y = 48, .w = 108, .h = 29,
     .font = {21, true}, .colour = kWhite, .border = Border::Sunken, .align = kCentred},
    {.name = "btnEval", .parent = "gbxInterro", .kind = Kind::Button, .x = 115, .y = 82, .w = 85, .h = 39,
     .text = "&Evaluer", .hint = "Garnir le formulaire avant de cliquer ce bouton", .font = kAnswer},
    {.name = "Label10", .parent = "gbxInterro", .kind = Kind::Label, .x = 242, .y = 18, .w = 74, .h = 23,
     .text = "Notation :", .font = {15}},
    {.name = "stPoint", .parent = "gbxInterro", .kind = Kind::StaticText, .x = 232, .y = 46, .w = 80, .h = 31,
     .font = {19, true}, .colour = 0xFFFF00, .fontColour = kNavy, .border = Border::Sunken, .align = kCentred},
    {.name = "Label8", .parent = "gbxInterro", .kind = Kind::Label, .x = 321, .y = 18, .w = 30, .h = 20,
     .text = "Bon", .font = {0, true}, .colour = 0x80FF80},
    {.name = "imgJuste", .parent = "gbxInterro", .kind = Kind::Picture, .x = 360, .y = 17,
     .w = 29, .h = 25, .accessible = "Coche verte : bonne réponse"},
    {.name = "Label9", .parent = "gbxInterro", .kind = Kind::Label, .x = 318, .y = 49, .w = 39, .h = 20,
     .text = "Faux", .font = {0, true}, .colour = kRed, .fontColour = kWhite},
    {.name = "imgErreur", .parent = "gbxInterro", .kind = Kind::Picture, .x = 362, .y = 50,
     .w = 29, .h = 25, .accessible = "Croix rouge : mauvaise réponse"},
    {.name = "btnCorrige", .parent = "gbxInterro", .kind = Kind::Button, .x = 284, .y = 82, .w = 85, .h = 40,
     .text = "&Corrigé", .font = {13, true}},

    {.name = "cdrScore", .kind = Kind::Panel, .x = 328, .y = 83, .w = 179, .h = 32, .text = "Score :           sur",
     .colour = 0xF0F28A, .border = Border::Raised, .align = Qt::AlignLeft | Qt::AlignVCenter},
    {.name = "stScore", .parent = "cdrScore", .kind = Kind::StaticText, .x = 54, .y = 5, .w = 35, .h = 24,
     .colour = kScoreBox, .border = Border::Sunken, .align = kCentred},
    {.name = "stNbQuest", .parent = "cdrScore", .kind = Kind::StaticText, .x = 128, .y = 6, .w = 29, .h = 24,
     .colour = kScoreBox, .border = Border::Sunken, .align = kCentred},

    {.name = "btnTirer", .kind = Kind::Button, .x = 508, .y = 81, .w = 146, .h = 32, .text = "Question &suivante",
     .font = kButton},
    {.name = "btnAide", .kind = Kind::Button, .x = 753, .y = 82, .w = 27, .h = 32, .text = "&?",
     .hint = "Affichage d'explications sommaires sur le fonctionnement du programme.", .font = {19, true}},
    {.name = "btnQuestion", .kind = Kind::Button, .x = 9, .y = 83, .w = 94, .h = 32, .text = "&Consulter",
     .hint = "Accès aux données,  annule la partie en cours", .font = kButton},
    {.name = "btnInterro", .kind = Kind::Button, .x = 105, .y = 82, .w = 94, .h = 32, .text = "&Interroger",
     .hint = "Passer en mode Interrogation", .font = kButton},
};

// Keyboard focus order, each container's list taking the place of the
// container in its parent's list.
struct TabList {
    const char* parent;
    std::initializer_list<const char*> children;
};
const TabList kTabOrder[] = {
    {"", {"btnQuitter", "btnRecommencer", "cdrCoup", "cdrScore", "cdrInfo", "btnTirer", "cdrMdP", "btnAide",
          "cdrCarte", "btnQuestion", "btnInterro", "StaticText4"}},
    // Each mark follows its box, so that Tab reads it after the evaluation.
    {"cdrCoup", {"stNomActuel", "cbbNumero", "imgNumero", "cbbAncien", "imgAncien", "cbbPrefecture", "imgPref",
                 "cbbSp1", "imgSp1", "cbbSp2", "imgSp2", "cbbSp3", "imgSp3", "cbbSp4", "imgSp4", "cbbRegion",
                 "imgRegion", "cbbSp6", "imgSp6", "cbbSp5", "imgSp5", "cbbNoms", "gbxInterro"}},
    {"gbxInterro", {"stEval", "btnEval", "stPoint", "btnCorrige"}},
    {"cdrCarte", {"lblLegende", "cbxAfficher", "StaticText3"}},
    {"cdrMdP", {"txMdP", "btnMdP"}},
    {"cdrInfo", {"StaticText2", "StaticText1"}},
};

// The mark pictures, in the order of the answer fields.
const char* const kMarks[] = {"imgNumero", "imgAncien", "imgRegion", "imgPref", "imgSp1",
                              "imgSp2",    "imgSp3",    "imgSp4",    "imgSp5",  "imgSp6"};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

const Row* RowNamed(const QString& name)
{
    for (const Row& row : kLayout)
        if (Utf8(row.name) == name)
            return &row;
    return nullptr;
}

// Runs its action once, when the widget is about to be shown for the first time.
class OnFirstShow : public QObject {
public:
    OnFirstShow(QWidget* widget, std::function<void()> action) : QObject(widget), action(std::move(action))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && action) {
            watched->removeEventFilter(this);
            std::exchange(action, {})();
        }
        return false;
    }

private:
    std::function<void()> action;
};

QWidget* CreateWidget(const Row& row, QWidget* parent)
{
    const QString text = Utf8(row.text);
    switch (row.kind) {
    case Kind::GroupBox: {
        auto* box = new QGroupBox(text, parent);
        DrawFrameFromBakedPicture(box);
        return box;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        // The focused button is drawn as the one Enter presses.
        button->setAutoDefault(true);
        button->setIconSize({16, 16});
        return button;
    }
    case Kind::CheckBox:
        return new QCheckBox(text, parent);
    case Kind::ComboBox:
        return new DropDownBox(parent);
    case Kind::Edit: {
        // The window's one edit box holds the access code.
        auto* edit = new QLineEdit(parent);
        ExposeAsSecret(edit);
        return edit;
    }
    case Kind::Picture:
    case Kind::Label:
    case Kind::StaticText:
    case Kind::Panel:
        break;
    }
    // The marks and the help panel's X are Tab stops: they show the focus.
    auto* label = new FocusFrameLabel(parent);
    if (row.kind == Kind::Panel)
        ExposeAsPanel(label);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(row.align);
    label->setWordWrap(row.wrap);
    label->setIndent(0);
    label->setMargin(0);
    // Static texts and panels paint their ground; a plain label only when it
    // covers words of another.
    label->setAutoFillBackground(row.kind == Kind::StaticText || row.kind == Kind::Panel || row.over);
    switch (row.border) {
    case Border::None: break;
    case Border::Sunken: label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case Border::Single: label->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case Border::Raised: label->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Border::Raised2:
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setLineWidth(2);
        break;
    }
    return label;
}

#ifndef Q_OS_WIN
// The faces the layout names, and the free look-alikes Linux has; Windows has
// the faces themselves.
constexpr std::pair<const char*, const char*> kPolicesLibres[] = {
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Arial Black", "DejaVu Sans"},
};
#endif

QString PoliceLibre(const QString& famille)
{
#ifndef Q_OS_WIN
    for (const auto& [nommee, libre] : kPolicesLibres)
        if (famille == QLatin1String(nommee))
            return QString::fromLatin1(libre);
#endif
    return famille;
}

QFont FontOf(const Font& wanted)
{
    // Resolved here rather than through the substitution table: a family that
    // is missing costs a font-matching round at start-up.
    QFont font(PoliceLibre(wanted.family ? Utf8(wanted.family) : QStringLiteral("Microsoft Sans Serif")));
    if (wanted.pixels)
        font.setPixelSize(wanted.pixels);
    if (wanted.bold)
        font.setBold(true);
    if (wanted.italic)
        font.setItalic(true);
    if (wanted.underline)
        font.setUnderline(true);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, QRgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(rgb));
    widget->setPalette(palette);
}

// The layout's colours become the form's state where the form renders them.
template <class Control>
Control& WithLayoutColours(Control& control, const QString& name)
{
    const Row* row = RowNamed(name);
    if (row->fontColour)
        control.FontColor = QColor(*row->fontColour);
    if (row->colour)
        control.Color = QColor(*row->colour);
    return control;
}

void AppendTabChain(const QString& parent, QList<QWidget*>& chain, const QHash<QString, QWidget*>& widgets)
{
    for (const TabList& list : kTabOrder) {
        if (Utf8(list.parent) != parent)
            continue;
        for (const char* child : list.children) {
            chain << widgets.value(Utf8(child));
            AppendTabChain(Utf8(child), chain, widgets);
        }
    }
}

// Where a word of a wrapped label is drawn (the wrapping QPainter::drawText
// does), in the coordinates of the label's parent; null when the word is not
// on one line.
QRect WordRect(const QLabel* label, const QString& word)
{
    const QString text = label->text();
    const int start = static_cast<int>(text.indexOf(word));
    if (start < 0)
        return {};
    const QRect area = label->contentsRect();
    const QFontMetrics metrics(label->font());
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QRect found;
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition({0, y});
        y += line.height() + metrics.leading();
        const int end = line.textStart() + line.textLength();
        if (start >= line.textStart() && start + word.size() <= end) {
            const int left = qFloor(line.cursorToX(start));
            const int right = qCeil(line.cursorToX(start + static_cast<int>(word.size())));
            found = QRect(area.left() + left, area.top() + qRound(line.y()), right - left, qRound(line.height()));
        }
    }
    layout.endLayout();
    return found.isNull() ? found : found.translated(label->pos());
}

}  // namespace

void SubstituerPolices()
{
#ifndef Q_OS_WIN
    for (const auto& [nommee, libre] : kPolicesLibres)
        QFont::insertSubstitution(QString::fromLatin1(nommee), QString::fromLatin1(libre));
#endif
}

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Carvolin"));
    setWindowIcon(BakedPicture(QStringLiteral("icone")));
    QFont font(PoliceLibre(QStringLiteral("Microsoft Sans Serif")));
    font.setPixelSize(16);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFixedSize(792, 609);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    CreateWidgets();
    ApplyTabOrder();
}

void MainWindow::CreateWidgets()
{
    for (const Row& row : kLayout) {
        QWidget* parent = *row.parent ? widgets.value(Utf8(row.parent)) : this;
        QWidget* widget = CreateWidget(row, parent);
        widget->setObjectName(Utf8(row.name));
        widget->setFont(FontOf(row.font));
        if (row.colour) {
            widget->setAutoFillBackground(true);
            SetColour(widget, QPalette::Window, *row.colour);
        }
        if (row.fontColour)
            SetColour(widget, QPalette::WindowText, *row.fontColour);
        if (*row.hint)
            widget->setToolTip(Utf8(row.hint));
        // A caption spaced for the eye is read as plain words.
        const QString caption = Utf8(row.text);
        if (row.accessible)
            widget->setAccessibleName(Utf8(row.accessible));
        else if (row.kind != Kind::Button && row.kind != Kind::CheckBox && caption != caption.simplified())
            widget->setAccessibleName(caption.simplified());
        QSize size(row.w, row.h);
        if (row.fitText)
            size = QFontMetrics(widget->font()).size(Qt::TextSingleLine, Utf8(row.text)) + QSize(4, 4);
        widget->setGeometry(row.x, row.y, size.width(), size.height());
        widgets.insert(widget->objectName(), widget);
    }
    // Windowed controls lie above the pictures and labels of their parent.
    for (const Row& row : kLayout)
        if (row.kind != Kind::Picture && row.kind != Kind::Label)
            widgets.value(Utf8(row.name))->raise();

    Find<QLabel>(QStringLiteral("Image1"))->setScaledContents(true);
    // The help panel's X is reached by Tab; Enter, Space or Escape close it.
    // A mark is reached by Tab while it shows a tick or a cross.
    Find<QLabel>(QStringLiteral("StaticText2"))->setFocusPolicy(Qt::TabFocus);
    for (const char* mark : kMarks)
        Find<QLabel>(Utf8(mark))->setFocusPolicy(Qt::TabFocus);
    Find<QLabel>(QStringLiteral("imgCarte"))->setCursor(Qt::PointingHandCursor);
    auto* quitter = Find<QPushButton>(QStringLiteral("btnQuitter"));
    quitter->setLayoutDirection(Qt::RightToLeft);  // its picture right of the caption
    quitter->setIconSize({29, 24});
    auto* valider = Find<QPushButton>(QStringLiteral("btnMdP"));
    valider->setIcon(BakedPicture(QStringLiteral("ok")));
    auto* code = Find<QLineEdit>(QStringLiteral("txMdP"));
    code->setEchoMode(QLineEdit::Password);
    code->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(500);
}

void MainWindow::ApplyTabOrder()
{
    QList<QWidget*> chain;
    AppendTabChain(QString(), chain, widgets);
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void MainWindow::Bind(FormView& view, TForm1& form)
{
    const auto label = [this](const char* name) { return Find<QLabel>(Utf8(name)); };
    const auto button = [this](const char* name) { return Find<QPushButton>(Utf8(name)); };
    const auto combo = [this](const char* name) { return Find<QComboBox>(Utf8(name)); };
    const auto text = [&](const char* name, TTextControl& control) {
        view.BindText(label(name), WithLayoutColours(control, Utf8(name)));
    };
    const auto handler = [&form](void (TForm1::*method)()) { return [&form, method] { form.Recevoir(method); }; };

    view.BindImage(label("Image1"), form.Image1);
    view.BindClick(label("Image1"), handler(&TForm1::StaticText2Click));
    view.BindImage(label("Image2"), form.Image2);

    text("cdrInfo", form.cdrInfo);
    text("StaticText2", form.StaticText2);
    view.BindClick(label("StaticText2"), handler(&TForm1::StaticText2Click));
    // The hints written for the mouse, told for the keyboard.
    label("StaticText2")->setAccessibleDescription(QStringLiteral("Entrée, Espace ou Echap ferment l'aide"));
    button("btnEval")->setAccessibleDescription(QStringLiteral("Remplir le formulaire, puis activer ce bouton (Alt+E)"));
    text("Label21", form.Label21);

    text("cdrCarte", form.cdrCarte);
    view.BindImage(label("imgCarte"), form.imgCarte);
    view.BindMouseDown(label("imgCarte"), [&form](int x, int y) { form.Recevoir(&TForm1::imgCarteMouseDown, x, y); });
    view.BindAccessibleName(label("imgCarte"), [&form] { return form.lblLegende.Caption.trimmed(); });
    view.BindImage(label("imgFleche"), form.imgFleche);
    text("lblLegende", form.lblLegende);
    text("StaticText3", form.StaticText3);
    view.BindCheckBox(Find<QCheckBox>(QStringLiteral("cbxAfficher")), form.cbxAfficher);

    text("StaticText4", form.StaticText4);
    text("cdrMdP", form.cdrMdP);
    view.BindEdit(Find<QLineEdit>(QStringLiteral("txMdP")), form.txMdP);
    view.BindButton(button("btnMdP"), form.btnMdP, handler(&TForm1::btnMdPClick));
    view.BindDefaultButton(this, button("btnMdP"));

    view.BindButton(button("btnQuitter"), form.btnQuitter, handler(&TForm1::btnQuitterClick));
    view.BindButton(button("btnRecommencer"), form.btnRecommencer, handler(&TForm1::btnRecommencerClick));

    text("cdrCoup", form.cdrCoup);
    text("stNomActuel", form.stNomActuel);
    text("Label2", form.Label2);
    const auto change = handler(&TForm1::cbbNumeroChange);
    view.BindComboBox(combo("cbbNumero"), form.cbbNumero, {}, change);
    view.BindComboBox(combo("cbbAncien"), form.cbbAncien, handler(&TForm1::cbbAncienClick), change);
    view.BindComboBox(combo("cbbRegion"), form.cbbRegion, handler(&TForm1::cbbRegionClick), change);
    view.BindComboBox(combo("cbbPrefecture"), form.cbbPrefecture, handler(&TForm1::cbbPrefectureClick), change);
    const std::pair<const char*, void (TForm1::*)()> sousPrefectures[] = {
        {"cbbSp1", &TForm1::cbbSp1Click}, {"cbbSp2", &TForm1::cbbSp2Click}, {"cbbSp3", &TForm1::cbbSp3Click},
        {"cbbSp4", &TForm1::cbbSp4Click}, {"cbbSp5", &TForm1::cbbSp5Click}, {"cbbSp6", &TForm1::cbbSp6Click}};
    for (int k = 0; k < 6; ++k)
        view.BindComboBox(combo(sousPrefectures[k].first), *form.tCbbSp[k], handler(sousPrefectures[k].second), {});
    view.BindComboBox(combo("cbbNoms"), form.cbbNoms, handler(&TForm1::cbbNomsClick), {});

    const std::vector<Champ> champs = Champs(form);
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const Champ& champ = champs[k];
        QWidget* box = view.WidgetOf(*champ.boite);
        box->setAccessibleName(champ.nom);
        box->setAccessibleDescription(Utf8(kAnswerDescription));
        QLabel* mark = label(kMarks[k]);
        view.BindImage(mark, *champ.marque);
        view.BindAccessibleName(mark, [&form, champ] { return NomMarque(form, champ); }, true);
    }

    view.Bind(Find<QGroupBox>(QStringLiteral("gbxInterro")), form.gbxInterro);
    text("stEval", form.stEval);
    view.BindButton(button("btnEval"), form.btnEval, handler(&TForm1::btnEvalClick));
    text("stPoint", form.stPoint);
    view.BindImage(label("imgJuste"), form.imgJuste);
    view.BindImage(label("imgErreur"), form.imgErreur);
    view.BindButton(button("btnCorrige"), form.btnCorrige, handler(&TForm1::btnCorrigeClick));

    text("cdrScore", form.cdrScore);
    text("stScore", form.stScore);
    text("stNbQuest", form.stNbQuest);
    view.BindButton(button("btnTirer"), form.btnTirer, handler(&TForm1::btnTirerClick));
    view.BindButton(button("btnAide"), form.btnAide, handler(&TForm1::btnAideClick));
    view.BindButton(button("btnQuestion"), form.btnQuestion, handler(&TForm1::btnQuestionClick));
    view.BindButton(button("btnInterro"), form.btnInterro, handler(&TForm1::btnInterroClick));

    // "&Consulter" and "&Corrigé" share their letter: it goes to the first, in
    // the window's order, that can be pressed.
    QList<QAbstractButton*> byRank{Find<QCheckBox>(QStringLiteral("cbxAfficher"))};
    for (const char* name : {"btnMdP", "btnQuitter", "btnRecommencer", "btnEval", "btnCorrige", "btnTirer", "btnAide",
                             "btnQuestion", "btnInterro"})
        byRank << button(name);
    view.BindAccelerators(this, byRank);
    view.BindTimer(findChild<QTimer*>(QStringLiteral("Timer1")), form.Timer1, handler(&TForm1::Timer1Timer));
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
    new OnFirstShow(Find<QWidget>(QStringLiteral("cdrInfo")), [this] { LayButtonNamesOverTheirWords(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(fermetureAcceptee());
}

// The substitute faces wrap and space the help texts a little differently, so
// each red button name follows its words rather than its nominal place.
void MainWindow::LayButtonNamesOverTheirWords()
{
    for (const Row& row : kLayout) {
        if (!row.over)
            continue;
        QLabel* name = Find<QLabel>(Utf8(row.name));
        const QRect words = WordRect(Find<QLabel>(Utf8(row.over)), name->text());
        if (!words.isNull())
            name->setGeometry(words);
    }
}

}  // namespace carvolin
