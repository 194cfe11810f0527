#include "main_window.h"

#include "annonces.h"
#include "group_box_style.h"
#include "pictures_names.h"
#include "summary.h"
#include "text_rooms.h"
#include "window_fonts.h"
#include "up_down_box.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace dates_velmor {

namespace {
const QColor ButtonFace(0xF0, 0xF0, 0xF0);
const QColor Sable(0xFA, 0xD8, 0x92);
const QColor JaunePale(0xF7, 0xFD, 0xAA);
const QColor CyanPale(0xCB, 0xF8, 0xFA);
const QColor OrangeClair(0xF9, 0xCC, 0x91);
const QColor VertClair(0xC0, 0xF4, 0x8C);
const QColor Blanc(Qt::white);
const QColor Rouge(Qt::red);

void Fill(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

// Every row of a list as high as the form says, so that a press finds its line.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(QObject* parent, int height) : QStyledItemDelegate(parent), height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }

private:
    int height;
};

struct Text {
    const char* caption;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
};
}

MainWindow::MainWindow(const DataSearchPath& dataFolders, RandomSource& random, TApplication& application,
                       PictureBook pictureBook, Dialogs* replacement)
    : qtDialogs(this, [this] { view.Render(); }),
      dialogs(replacement ? *replacement : qtDialogs),
      view(dialogs, application, pictureBook),
      form(DatesEnvironment{dataFolders, random, dialogs, view, application}),
      pictures(std::move(pictureBook))
{
    Build();
    view.Call([this] { form.FormCreate(); });
    FitDateColumns();
}

// The dates are known once the file is read: the columns widen to the widest.
void MainWindow::FitDateColumns()
{
    auto* dates = WidgetOf<QListWidget>(form.lbxDates);
    int widest = 0;
    for (const QString& date : form.lbxDates.Items)
        widest = std::max(widest, dates->fontMetrics().horizontalAdvance(date));
    dates->setGridSize({DateColumnWidth(widest), form.lbxDates.ItemHeight});
}

namespace {
// Builders of the layout's kinds of control; each places the widget and binds it.
class Builder {
public:
    Builder(FormView& view) : view(view) {}

    QFrame* Panel(QWidget* parent, TControl& control, QRect place, const QColor& colour)
    {
        auto* panel = new QFrame(parent);
        panel->setGeometry(place);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        Fill(panel, QPalette::Window, colour);
        view.Bind(panel, control);
        return panel;
    }

    QLabel* Label(QWidget* parent, TTextControl& control, QRect place, const Text& text,
                  const QColor& background = {}, const QColor& colour = Qt::black)
    {
        auto* label = new QLabel(QString::fromUtf8(text.caption), parent);
        label->setGeometry(place);
        label->setFont(text.font);
        label->setAlignment(text.align);
        label->setWordWrap(text.wrap);
        label->setTextFormat(Qt::PlainText);
        control.Color = background;
        control.FontColor = colour;
        view.BindText(label, control);
        return label;
    }

    // A text with a sunken border.
    QLabel* Static(QWidget* parent, TTextControl& control, QRect place, const Text& text,
                   const QColor& background, const QColor& colour = Qt::black)
    {
        QLabel* label = Label(parent, control, place, text, background, colour);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        return label;
    }

    // The caption and the hint are the form's.
    QPushButton* Button(QWidget* parent, TButton& control, QRect place, const QFont& font,
                        std::function<void()> onClick, QSize glyph = {}, bool glyphRight = false)
    {
        auto* button = new QPushButton(control.Caption, parent);
        button->setGeometry(place);
        button->setFont(font);
        button->setToolTip(control.Hint);
        if (glyph.isValid())
            button->setIconSize(glyph);
        if (glyphRight)
            button->setLayoutDirection(Qt::RightToLeft);
        view.BindButton(button, control, std::move(onClick));
        return button;
    }

    QLabel* Image(QWidget* parent, TImage& control, QRect place)
    {
        auto* image = new QLabel(parent);
        image->setGeometry(place);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.BindImage(image, control);
        return image;
    }

    QListWidget* List(QWidget* parent, TListBox& control, QRect place, const QFont& font, const QColor& colour,
                      std::function<void()> onClick = {}, std::function<void()> onDoubleClick = {},
                      std::function<void()> onWalk = {})
    {
        auto* list = new QListWidget(parent);
        list->setGeometry(place);
        list->setFont(font);
        list->setUniformItemSizes(true);
        list->setItemDelegate(new FixedRowHeight(list, control.ItemHeight));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setTextElideMode(Qt::ElideNone);
        if (colour.isValid())
            Fill(list, QPalette::Base, colour);
        view.BindListBox(list, control, std::move(onClick), std::move(onDoubleClick), std::move(onWalk));
        return list;
    }

private:
    FormView& view;
};
}

void MainWindow::Build()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Dates d'histoire"));
    setWindowIcon(QIcon(pictures(QString::fromLatin1(Images::Icone))));
    setFixedSize(709, 461);
    setFont(FontOf(SansSerif, 8));
    Fill(this, QPalette::Window, Sable);

    auto* frame = new QFrame(this);
    frame->setGeometry(1, 0, 708, 461);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    Fill(frame, QPalette::WindowText, Qt::black);
    view.Bind(frame, form.Shape2);

    Builder b(view);
    b.Image(this, form.Image1, {10, 4, 687, 54})->setAccessibleName(QStringLiteral("Dates d'histoire"));
    b.Image(this, form.Image2, {114, 214, 507, 168});
    BuildEvenements(b.Panel(this, form.cdrEvenements, {11, 103, 690, 284}, CyanPale));
    BuildBilan(b.Panel(this, form.cdrBilan, {11, 105, 689, 351}, OrangeClair));
    BuildOptions(b.Panel(this, form.cdrOptions, {9, 100, 690, 71}, JaunePale));
    BuildDates(b.Panel(this, form.cdrDates, {12, 106, 689, 282}, CyanPale));
    BuildCommandes(b.Panel(this, form.cdrCommandes, {10, 60, 690, 44}, ButtonFace));
    BuildEval(b.Panel(this, form.cdrEval, {9, 392, 690, 63}, ButtonFace));
    SetTabOrder();
    NameForAssistiveTechnologies();
    // The step's command first: after the last answer Alt+R gives the results,
    // while the question is open it searches.
    QList<QAbstractButton*> byRank;
    for (const TButton* button : {&form.btnQuestion, &form.btnContinuer2, &form.btnCommencer, &form.btnReset,
                                  &form.btnValiDate, &form.btnValEvent, &form.btnCherche})
        byRank << WidgetOf<QAbstractButton>(*button);
    view.BindAccelerators(this, byRank);
}

void MainWindow::BuildCommandes(QWidget* p)
{
    Builder b(view);
    const QFont bold10 = FontOf(SansSerif, 10, Bold);
    b.Label(p, form.lblNbQuestions, {26, 8, 233, 31}, {"", FontOf(SansSerif, 12), Qt::AlignHCenter | Qt::AlignTop});
    b.Button(p, form.btnCommencer, {4, 3, 262, 36}, bold10,
             [this] { form.btnCommencerClick(); }, {16, 16});
    b.Button(p, form.btnQuestion, {268, 4, 140, 36}, bold10, [this] { form.btnQuestionClick(); }, {16, 16});
    b.Button(p, form.btnReset, {409, 3, 140, 36}, bold10, [this] { form.btnResetClick(); }, {16, 16});
    b.Button(p, form.btnFin, {549, 3, 104, 36}, bold10, [this] { form.btnFinClick(); }, {29, 24}, true);
    b.Button(p, form.btnInfo, {654, 3, 31, 36}, FontOf(SansSerif, 18, Bold), [this] { form.btnInfoClick(); })
        ->setAccessibleName(QStringLiteral("Informations"));
}

void MainWindow::BuildOptions(QWidget* p)
{
    auto* group = new QGroupBox(form.rgOption.Caption, p);
    DrawFrameFromBakedPicture(group);
    group->setGeometry(1, 8, 519, 61);
    group->setFont(FontOf(Arial, 9, Bold));
    Fill(group, QPalette::Window, JaunePale);
    auto* buttons = new QButtonGroup(group);
    for (int i = 0; i < form.rgOption.Items.size(); ++i) {
        auto* item = new QRadioButton(form.rgOption.Items[i], group);
        item->setGeometry(9 + i * 170, 22, 168, 30);
        buttons->addButton(item, i);
    }
    view.BindRadioGroup(group, buttons, form.rgOption);

    auto* box = new QGroupBox(p);
    DrawFrameFromBakedPicture(box);
    box->setGeometry(523, 6, 162, 63);
    Fill(box, QPalette::Window, JaunePale);
    view.Bind(box, form.GroupBox1);
    Builder b(view);
    b.Label(box, form.Label8, {7, 14, 91, 35}, {"Nombre de questions :", FontOf(SansSerif, 10), Qt::AlignCenter, true});
    // The number box and its arrows are one spin box over both places.
    auto* number = new UpDownBox(box);
    number->setGeometry(105, 12, 33 + 16, 36);
    number->setFont(FontOf(SansSerif, 18, Bold));
    number->setAccessibleName(QStringLiteral("Nombre de questions"));
    view.BindUpDown(number, form.UpDown1, form.mskNbQuestions);
}

void MainWindow::BuildDates(QWidget* p)
{
    Builder b(view);
    const QFont bold10 = FontOf(SansSerif, 10, Bold);
    b.Label(p, form.Label4, {175, 9, 325, 18}, {"A quel moment a eu lieu cet événement ?", bold10, Qt::AlignHCenter});
    b.Static(p, form.stEvent, {10, 33, 667, 24}, {"", FontOf(SansSerif, 12, Bold), Qt::AlignLeft | Qt::AlignVCenter},
             Blanc);
    b.Label(p, form.Label5, {5, 70, 359, 23},
            {"Cliquer sur une date dans la liste ci-dessous, puis", bold10, Qt::AlignRight | Qt::AlignTop});
    b.Button(p, form.btnValiDate, {373, 61, 127, 36}, bold10, [this] { form.btnValiDateClick(); },
             {27, 24}, true);
    b.Image(p, form.imgDate, {504, 66, 37, 31});
    b.Static(p, form.stEvalDate, {547, 66, 135, 32}, {"stEvalDate", FontOf(Arial, 16, Bold), Qt::AlignCenter},
             VertClair);
    QListWidget* dates = b.List(p, form.lbxDates, {3, 97, 679, 178}, WindowTextRooms().date.font, {},
                                [this] { form.lbxDatesClick(); }, [this] { form.btnValiDateClick(); });
    // Filled column by column from the top.
    dates->setFlow(QListView::TopToBottom);
    dates->setWrapping(true);
    dates->setResizeMode(QListView::Adjust);
    dates->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dates->setCursor(Qt::PointingHandCursor);
}

void MainWindow::BuildEvenements(QWidget* p)
{
    Builder b(view);
    const QFont bold10 = FontOf(SansSerif, 10, Bold);
    b.Label(p, form.Label2, {10, 8, 177, 22}, {"Que s'est-il passé en  ", FontOf(SansSerif, 12, Bold)});
    QLabel* date = b.Static(p, form.stDate, {187, 4, 0, 0}, {"", FontOf(SansSerif, 14, Bold), Qt::AlignCenter}, Blanc,
                            Rouge);
    form.stDate.Height = date->fontMetrics().height() + 4;
    b.Label(p, form.lblPtInterro, {287, 6, 12, 24}, {"?", FontOf(SansSerif, 14, Bold)});
    form.lblPtInterro.Width = view.TextExtent(form.lblPtInterro, QStringLiteral("?")).width() + 2;
    b.Label(p, form.Label3, {5, 29, 178, 37},
            {"Cliquer dans la liste ou y rechercher un mot, puis", FontOf(SansSerif, 10, Bold | Italic),
             Qt::AlignRight | Qt::AlignTop, true});
    b.Button(p, form.btnValEvent, {185, 29, 103, 35}, bold10, [this] { form.btnValEventClick(); },
             {27, 24}, true);
    b.Image(p, form.imgEvent, {292, 30, 36, 34});
    b.Static(p, form.stEvalEvent, {332, 29, 126, 34}, {"stEval", FontOf(Arial, 16, Bold), Qt::AlignCenter}, VertClair);

    auto* search = new QGroupBox(QStringLiteral("  Chercher :  "), p);
    DrawFrameFromBakedPicture(search);
    search->setGeometry(463, 5, 220, 62);
    search->setFont(FontOf(SansSerif, 8, Bold));
    view.Bind(search, form.gbxChercher);
    auto* text = new QLineEdit(search);
    text->setGeometry(5, 14, 208, 21);
    text->setAccessibleName(QStringLiteral("Chercher"));
    view.BindEdit(text, form.txCherche);
    view.BindWidgetKeyUp(text, [this](int key, ShiftState shift) { form.txChercheKeyUp(key, shift); });
    b.Button(search, form.btnCherche, {6, 39, 209, 18}, FontOf(SansSerif, 8),
             [this] { form.btnChercheClick(); });

    QListWidget* events = b.List(p, form.lbxEvenements, {6, 68, 675, 210}, FontOf(SansSerif, 12), {},
                                 [this] { form.lbxEvenementsClick(); }, [this] { form.btnValEventClick(); });
    events->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    events->setCursor(Qt::PointingHandCursor);
}

void MainWindow::BuildEval(QWidget* p)
{
    Builder b(view);
    b.Label(p, form.lblBR_est, {1, 4, 153, 29}, {"La bonne réponse est :", FontOf(Arial, 9, Bold), Qt::AlignCenter, true},
            QColor(0xFE, 0xAF, 0xC7));
    const TextRoom answer = WindowTextRooms().rightAnswer;
    b.Label(p, form.lblBonneRep, {{151, 4}, answer.size}, {"", answer.font, Qt::AlignLeft | Qt::AlignTop, true},
            QColor(0xFE, 0xBC, 0xC2));
    b.Label(p, form.Label9, {9, 36, 50, 23}, {"Note :", FontOf(SansSerif, 12, Bold)});
    b.Static(p, form.stNotation, {66, 35, 80, 23}, {"", FontOf(SansSerif, 12, Bold), Qt::AlignCenter}, Blanc, Rouge);
    b.Button(p, form.btnContinuer2, {566, 35, 115, 25}, FontOf(SansSerif, 10, Bold),
             [this] { form.btnQuestionClick(); }, {16, 16});
    b.Label(p, form.Label7, {1, 0, 67, 28}, {"Votre réponse  :", FontOf(SansSerif, 8, Bold), Qt::AlignCenter, true},
            JaunePale);
    b.Label(p, form.lblRepUser, {76, 0, 467, 27}, {"", FontOf(SansSerif, 10)}, JaunePale);
}

void MainWindow::BuildBilan(QWidget* p)
{
    Builder b(view);
    b.Label(p, form.Label6, {23, 12, 275, 41}, {"Bilan de l'interrogation :", FontOf(Script, 24, Bold), Qt::AlignHCenter});
    b.Label(p, form.lblApprec, {324, 10, 134, 40}, {"", FontOf(Script, 28, Bold), Qt::AlignHCenter}, {}, Rouge);
    b.Label(p, form.lblAppreciation, {149, 50, 355, 47}, {"", FontOf(Script, 24, Bold), Qt::AlignHCenter}, {}, Rouge);
    b.Image(p, form.imgBilanBof, {528, 10, 34, 34});
    b.Image(p, form.imgBilanBon, {565, 11, 34, 34});
    b.Image(p, form.imgBilanMal, {605, 11, 34, 34});
    const QFont arial10 = FontOf(Arial, 10);
    const auto sized = [&](TTextControl& control, QPoint at, const char* caption) {
        QLabel* label = b.Label(p, control, {at, QSize(1, 1)}, {caption, arial10});
        label->adjustSize();
        control.Width = label->width();
        control.Height = label->height();
        return label;
    };
    QLabel* right = sized(form.Label10, {15, 84}, "Réponses justes :");
    QListWidget* bonnes = b.List(p, form.lbxBonnes, {13, 106, 664, 101}, arial10, QColor(0xC8, 0xFE, 0xA0));
    QLabel* wrong = sized(form.Label11, {16, 211}, "Réponses non valables :");
    QListWidget* mauvaises = b.List(p, form.lbxMauvaises, {14, 230, 334, 102}, FontOf(Arial, 9, StrikeOut),
                                    QColor(0xFC, 0x96, 0xAF), {}, {}, [this] { form.lbxMauvaisesKeyDown(); });
    view.BindListMouse(mauvaises, form.lbxMauvaises, [this](int x, int y) { form.lbxMauvaisesMouseDown(x, y); },
                       [this] { form.lbxMauvaisesMouseUp(); });
    QLabel* corrected = sized(form.Label1, {358, 211}, "Corrigé :");
    QListWidget* corrige = b.List(p, form.lbxCorrige, {358, 230, 318, 101}, FontOf(Arial, 9), QColor(0xFF, 0xE1, 0xE4),
                                  {}, {}, [this] { form.lbxCorrigeKeyDown(); });
    view.BindListMouse(corrige, form.lbxCorrige, [this](int x, int y) { form.lbxCorrigeMouseDown(x, y); },
                       [this] { form.lbxCorrigeMouseUp(); });
    for (QListWidget* list : {bonnes, mauvaises, corrige})
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QListWidget* list : {mauvaises, corrige})
        view.BindExit(list, [this] { form.lbxSommaireExit(); });
    right->setBuddy(bonnes);
    wrong->setBuddy(mauvaises);
    corrected->setBuddy(corrige);
    bonnes->setAccessibleName(right->text());
    mauvaises->setAccessibleName(wrong->text());
    corrige->setAccessibleName(corrected->text());
    b.Label(p, form.lblItem, {13, 333, 40, 15},
            {"lblItem", WindowTextRooms().resultLine.font, Qt::AlignLeft | Qt::AlignTop, true}, JaunePale);
}

void MainWindow::SetTabOrder()
{
    const auto w = [this](const TControl& control) { return view.WidgetOf(control); };
    QList<QWidget*> chain{w(form.lbxEvenements), w(form.btnValEvent),  w(form.txCherche),    w(form.btnCherche),
                          w(form.lbxDates),      w(form.btnValiDate),  w(form.lbxBonnes),    w(form.lbxMauvaises),
                          w(form.lbxCorrige),    w(form.btnContinuer2), w(form.btnCommencer), w(form.btnQuestion),
                          w(form.btnReset),      w(form.btnFin),       w(form.btnInfo)};
    for (QAbstractButton* item : static_cast<QGroupBox*>(w(form.rgOption))->findChildren<QRadioButton*>())
        chain << item;
    chain << w(form.UpDown1);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::NameForAssistiveTechnologies()
{
    WidgetOf<QWidget>(form.lbxDates)->setAccessibleName(QStringLiteral("Dates"));
    WidgetOf<QWidget>(form.lbxEvenements)->setAccessibleName(QStringLiteral("Evénements"));
    WidgetOf<QWidget>(form.Image2)->setAccessibleName(Citation());
    // The caption ends with a space, which a screen reader reads as a pause.
    WidgetOf<QWidget>(form.btnReset)->setAccessibleName(form.btnReset.Caption.trimmed());
    const auto mark = [](const TTextControl& eval) {
        return [&eval] { return eval.Visible ? eval.Caption : QStringLiteral("Attente de la réponse"); };
    };
    view.BindAccessibleName(WidgetOf<QWidget>(form.imgDate), mark(form.stEvalDate));
    view.BindAccessibleName(WidgetOf<QWidget>(form.imgEvent), mark(form.stEvalEvent));
    for (const TImage* face : {&form.imgBilanBon, &form.imgBilanBof, &form.imgBilanMal})
        view.BindAccessibleName(WidgetOf<QWidget>(*face), [this] { return form.lblAppreciation.Caption; });
    // The texts written for the mouse, told for the keyboard where they are read.
    const QString walk = QStringLiteral("Flèches pour parcourir la liste, taper le début d'une ligne pour la trouver, "
                                        "Entrée ou Espace pour la choisir");
    WidgetOf<QWidget>(form.lbxDates)->setAccessibleDescription(walk);
    WidgetOf<QWidget>(form.btnQuestion)
        ->setAccessibleDescription(QStringLiteral("Passer à la question suivante, ou au bilan après la dernière"));
    WidgetOf<QWidget>(form.lbxEvenements)->setAccessibleDescription(walk);
    WidgetOf<QWidget>(form.Label5)->setAccessibleName(QStringLiteral("Choisir une date dans la liste ci-dessous, puis"));
    WidgetOf<QWidget>(form.Label3)->setAccessibleName(
        QStringLiteral("Choisir dans la liste ou y rechercher un mot, puis"));
    view.BindSpeech([this] { return Annonce(form); });
}

}  // namespace dates_velmor
