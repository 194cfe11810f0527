// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random clicks, keys and timer ticks on the real window,
// offscreen, with the quiz's invariants checked after every one of them.
#include "widget_test_main.h"
#include "baked_pictures.h"
#include "form.h"
#include "main_window.h"
#include "monkey.h"
#include "named_widget.h"
#include "test_support.h"
#include "texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace carvolin {
namespace {

// Passed to RunMonkey once for each case, so the six cases at the end ask for 9000 events in all.
constexpr int kEvents = 1500;

// The fewest départements a series allows, so that its last draw must find the
// one line left. Ardennes' old name repeats its name; Paris has no
// sub-prefecture, Pas-de-Calais six, over a rectangle that overlaps others.
const char* const kSmallData[] = {
    "Numéro/Rectangle/Nom/Ancien nom/Région/Préfecture/Sous-préfectures/",
    "01/0,0,72,90,/Ain/=/Auvergne-Rhône-Alpes/Bourg-en-Bresse/Belley/Gex/Nantua/",
    "02/70,0,142,90,/Aisne/=/Hauts-de-France/Laon/Château-Thierry/Saint-Quentin/Soissons/Vervins/",
    "03/140,0,212,90,/Allier/=/Auvergne-Rhône-Alpes/Moulins/Montluçon/Vichy/",
    "04/210,0,282,90,/Alpes-de-Haute-Provence/Basses-Alpes/Provence-Alpes-Côte d'Azur/Digne-les-Bains/"
    "Barcelonnette/Castellane/Forcalquier/",
    "05/280,0,352,90,/Hautes-Alpes/=/Provence-Alpes-Côte d'Azur/Gap/Briançon/",
    "06/0,90,72,180,/Alpes-Maritimes/=/Provence-Alpes-Côte d'Azur/Nice/Grasse/",
    "07/70,90,142,180,/Ardèche/=/Auvergne-Rhône-Alpes/Privas/Largentière/Tournon-sur-Rhône/",
    "08/140,90,212,180,/Ardennes/Ardennes/Grand Est/Charleville-Mézières/Rethel/Sedan/Vouziers/",
    "75/210,90,282,180,/Paris/Seine/Île-de-France/Paris/",
    "62/100,100,352,340,/Pas-de-Calais/=/Hauts-de-France/Arras/Béthune/Boulogne-sur-Mer/Calais/Lens/Montreuil/"
    "Saint-Omer/",
};

// One run of the monkey. The name becomes the suffix of the test's name, where gtest accepts
// letters, digits and underscores; the arguments reach the form as its command line.
struct Case {
    const char* name;
    bool shippedData;
    QStringList arguments;
    // Seeds the monkey directly and the quiz's draws by its complement, so one number is enough to
    // replay a run.
    std::uint32_t seed;
};

// QWidget::childAt gives null where no child lies, which counts as outside here. The equality is
// needed because isAncestorOf is false for a widget and itself.
bool IsOrInside(const QWidget* widget, const QWidget* container)
{
    return widget && (widget == container || container->isAncestorOf(widget));
}

class CarvolinMonkey : public ::testing::TestWithParam<Case> {
protected:
    // Builds the form, binds it to the window and shows it. An ASSERT in here leaves this function
    // alone, so the test has to look at HasFatalFailure before it sends events.
    void Start()
    {
        QString folder = QStringLiteral(CARVOLIN_SOURCE_DIR);
        if (!GetParam().shippedData) {
            folder = dir.path();
            // The file lives in this block so that its destructor flushes and closes it before
            // FormCreate reads the folder. Moved out of the block, it would need an explicit
            // close.
            QFile file(dir.filePath(QString::fromLatin1(kNomFichier)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            for (const char* line : kSmallData)
                file.write(EncodeWindows1252(QString::fromUtf8(line)) + "\r\n");
        }
        // Two of these values are repeated elsewhere and must agree: NextEvent types 6248 as the
        // right code, and Broken formats rTotal with the same comma.
        form = std::make_unique<TForm1>(Environnement{folder, GetParam().arguments, QStringLiteral("6248"),
                                                      QStringLiteral(","), random, dialogs, view, application});
        // The window is bound before FormCreate runs, as in the other window fixtures, so that the
        // state FormCreate sets has widgets to go to.
        window.Bind(view, *form);
        view.Call([this] { form->FormCreate(); });
        // Ticks come from the monkey only, so that a seed replays exactly.
        form->Timer1.Interval = 24 * 3600 * 1000;
        // The interval was written outside view.Call, so it is rendered by hand. It is 86,400,000
        // ms, one day, which still fits an int.
        view.Render();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // A data file that fails to load is told in an error box. Stopping here keeps a broken
        // start from being reported as a fault of the first random event.
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    }

    template <class Widget = QWidget>
    Widget* W(const char* name) const
    {
        return NamedWidget<Widget>(window, name);
    }

    // Performs one event and returns its description for the report. A branch that finds nothing
    // to act on breaks out of the switch and falls to AnyEvent, so each call still sends
    // something.
    QString NextEvent()
    {
        // Of ten values, two go to the map, two to the combo boxes, one each to the buttons, the
        // code box and the timer, and three straight to AnyEvent. Adding or reordering a call to
        // Below changes what every seed replays.
        switch (monkey.Below(10)) {
        case 0:
        case 1: {
            // The map, where random points of the window seldom fall.
            auto* map = W("imgCarte");
            if (!map->isVisible())
                break;
            if (monkey.Below(2) == 0)
                return monkey.Mouse(monkey.AnyPointOf(map));
            // Index 0 is skipped, since the lines of départements start at 1. With 11 rectangles
            // Below(10) gives 0 to 9, hence 1 to 10.
            const TRect& r = form->tRectangles[1 + monkey.Below(static_cast<int>(form->tRectangles.size()) - 1)];
            // The centre is in the map's own pixels and Mouse works in the window's. In the small
            // data Paris gives (246, 135), a point that also lies in the rectangle of
            // Pas-de-Calais.
            return monkey.Mouse(map->mapTo(&window, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
        }
        case 2:
        case 3: {
            const QList<QComboBox*> boxes = monkey.Reachable<QComboBox>();
            if (boxes.isEmpty())
                break;
            QComboBox* box = monkey.OneOf(boxes);
            // An empty box has no index to draw, so Below must not be asked for one.
            if (box->count() == 0)
                break;
            return monkey.Choose(box, monkey.Below(box->count()));
        }
        case 4: {
            // Buttons and the box move the quiz on; random points seldom hit them.
            const QList<QAbstractButton*> buttons = monkey.Reachable<QAbstractButton>();
            if (buttons.isEmpty())
                break;
            return monkey.Mouse(monkey.AnyPointOf(monkey.OneOf(buttons)));
        }
        case 5: {
            auto* code = W<QLineEdit>("txMdP");
            // A hidden box ends the test before Below is called and uses up no random number. With
            // the box shown, half of these turns type into it: a quarter the right code, a quarter
            // gibberish.
            if (!code->isVisible() || monkey.Below(2) == 0)
                break;
            return monkey.Type(code, monkey.Below(2) == 0 ? QStringLiteral("6248") : monkey.Gibberish());
        }
        case 6: {
            auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
            // A stopped timer sends no tick in real use, so none is forced on the form.
            if (!timer->isActive())
                break;
            // The timeout signal is private to QTimer and cannot be emitted directly from here.
            // Invoking it by name does the same without waiting for the day-long interval.
            QMetaObject::invokeMethod(timer, "timeout");
            return QStringLiteral("timer tick");
        }
        default:
            break;
        }
        return monkey.AnyEvent(kChords);
    }

    // Returns the first broken invariant as text, or an empty string when all hold. It is meant to
    // run once after each event, because DrawFault compares the form with what it saw at the
    // previous call.
    QString Broken()
    {
        const TForm1& f = *form;
        if (f.nbCoups < 0 || f.nbCoups > f.nbCoupsMax)
            return QStringLiteral("nbCoups %1 outside 0 .. %2").arg(f.nbCoups).arg(f.nbCoupsMax);
        // A question is worth one point at most, so the total cannot pass the number of questions
        // drawn.
        if (f.rTotal < 0 || f.rTotal > f.nbCoups)
            return QStringLiteral("rTotal %1 outside 0 .. nbCoups %2").arg(f.rTotal).arg(f.nbCoups);
        const QString score = W<QLabel>("stScore")->text();
        // Three values must agree: the text on the widget, the form's caption and the total
        // formatted afresh. A missed render breaks the first pair, a missed update of the caption
        // the second.
        if (score != f.stScore.Caption || score != FloatToStr(f.rTotal, QStringLiteral(",")))
            return QStringLiteral("score shows \"%1\" for rTotal %2").arg(score).arg(f.rTotal);
        // The questions done: the one open is not counted yet.
        const QString done = W<QLabel>("stNbQuest")->text();
        bool number = false;
        const int count = done.toInt(&number);
        // With nbCoups 3 the label may read 2 or 3, before or after the evaluation. With nbCoups 0
        // the lower bound is held at 0, so just 0 passes; a text that is no number fails through
        // the flag.
        if (done != f.stNbQuest.Caption || !number || count < std::max(f.nbCoups - 1, 0) || count > f.nbCoups)
            return QStringLiteral("count shows \"%1\" with nbCoups %2").arg(done).arg(f.nbCoups);
        if (QString fault = DrawFault(); !fault.isEmpty())
            return fault;

        const QWidget* consultation = W("StaticText4");
        // childAt gives the topmost child at the point, so this tells whether the label can be
        // seen, not merely whether it is marked visible. The label's geometry serves as window
        // coordinates, which needs it to be a direct child of the window.
        const bool seen = window.childAt(consultation->geometry().center()) == consultation;
        // The two must be opposites: equal values mean that both are seen or neither is.
        if (seen == W("cdrScore")->isVisible())
            return QStringLiteral("\"Mode Consultation\" seen: %1, score panel shown: %2").arg(seen).arg(!seen);
        if (W("cdrInfo")->isVisible() && !IsOrInside(window.childAt(kOverMap), W("cdrInfo")))
            return QStringLiteral("the help panel is shown under the map panel");
        if (!dialogs.errors.isEmpty())
            return QStringLiteral("error box: ") + dialogs.errors.join(u'\n');
        if (W<QCheckBox>("cbxAfficher")->isChecked() != f.cbxAfficher.Checked)
            return QStringLiteral("cbxAfficher shows checked %1").arg(!f.cbxAfficher.Checked);
        // The name finds the widget and the pointer gives the form's side of the same control,
        // which MirrorFault then compares.
        for (const auto& [name, control] : Controls()) {
            if (QString fault = Monkey::MirrorFault(W(name), *control); !fault.isEmpty())
                return fault;
        }
        return {};
    }

    // Each draw marks a line not yet drawn in the series and plays it.
    QString DrawFault()
    {
        const TForm1& f = *form;
        // sTirages holds one character for each line, and X marks a line already drawn. A draw
        // that marks nothing, or marks twice, parts the count from nbCoups.
        if (f.sTirages.count(u'X') != f.nbCoups)
            return QStringLiteral("%1 lines marked drawn, nbCoups %2").arg(f.sTirages.count(u'X')).arg(f.nbCoups);
        // Unchanged marks mean no new draw to check. If a new series starts on the same line as a
        // series one question old, the marks are equal too, and the set already holds just that
        // line.
        if (f.sTirages == tirages)
            return {};
        tirages = f.sTirages;
        // A count of 0 or 1 means that a new series has begun. The set is emptied before the line
        // is looked up, or a line of the previous series would pass for a repeat.
        if (f.nbCoups <= 1)
            drawn.clear();
        if (f.nbCoups == 0)
            return {};
        if (f.EnConsultation())
            return QStringLiteral("a draw left the consulting flag set");
        if (drawn.contains(f.LigneAttendue()))
            return QStringLiteral("line %1 drawn twice in the series").arg(f.LigneAttendue());
        drawn.insert(f.LigneAttendue());
        // The marks are indexed by line number, so the line now asked must carry its own X; the
        // count above would not notice a mark put on another line.
        if (f.sTirages[f.LigneAttendue()] != u'X')
            return QStringLiteral("line %1 on the form is not marked drawn").arg(f.LigneAttendue());
        return {};
    }

    // Every bound control, by the name the window's layout gives it.
    std::vector<std::pair<const char*, const TControl*>> Controls() const
    {
        const TForm1& f = *form;
// One token gives both the widget's name and the member's address, so the two cannot differ. The
// pointers stay valid as long as the form does.
#define NAMED(control) std::pair<const char*, const TControl*>(#control, &f.control)
        return {NAMED(Image1),      NAMED(Image2),        NAMED(btnQuestion), NAMED(btnInterro), NAMED(btnRecommencer),
                NAMED(btnTirer),    NAMED(btnQuitter),    NAMED(btnAide),     NAMED(cdrScore),   NAMED(StaticText4),
                NAMED(stScore),     NAMED(stNbQuest),     NAMED(cdrCarte),    NAMED(imgCarte),   NAMED(imgFleche),
                NAMED(lblLegende),  NAMED(StaticText3),   NAMED(cbxAfficher), NAMED(cdrInfo),    NAMED(StaticText2),
                NAMED(Label21),     NAMED(cdrMdP),        NAMED(txMdP),       NAMED(btnMdP),     NAMED(cdrCoup),
                NAMED(stNomActuel), NAMED(Label2),        NAMED(cbbNoms),     NAMED(cbbNumero),  NAMED(cbbAncien),
                NAMED(cbbRegion),   NAMED(cbbPrefecture), NAMED(cbbSp1),      NAMED(cbbSp2),     NAMED(cbbSp3),
                NAMED(cbbSp4),      NAMED(cbbSp5),        NAMED(cbbSp6),      NAMED(imgNumero),  NAMED(imgAncien),
                NAMED(imgRegion),   NAMED(imgPref),       NAMED(imgSp1),      NAMED(imgSp2),     NAMED(imgSp3),
                NAMED(imgSp4),      NAMED(imgSp5),        NAMED(imgSp6),      NAMED(gbxInterro), NAMED(stEval),
                NAMED(stPoint),     NAMED(btnEval),       NAMED(btnCorrige),  NAMED(imgJuste),   NAMED(imgErreur)};
#undef NAMED
    }

    // F1, Enter, the operator chord (and with Shift, which is not it), Tab,
    // and Alt with the buttons' and the box's letters.
    inline static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> kChords = {
        {Qt::Key_F1, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_O, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_O, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_Tab, {}},
        {Qt::Key_S, Qt::AltModifier},
        {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_E, Qt::AltModifier},
        {Qt::Key_C, Qt::AltModifier},
        {Qt::Key_I, Qt::AltModifier},
        {Qt::Key_V, Qt::AltModifier},
        {Qt::Key_D, Qt::AltModifier},
        {Qt::Key_Q, Qt::AltModifier},
    };
    // In window pixels, a point that the map panel and the help panel both cover.
    static constexpr QPoint kOverMap{150, 400};

    QTemporaryDir dir;
    // The complement gives the draws a seed other than the monkey's, so the two generators do not
    // start alike: seed 1 becomes 4294967294.
    SeededRandom random{~GetParam().seed};
    RecordingDialogs dialogs;
    TApplication application{QStringLiteral("Carvolin")};
    FormView view{dialogs, application, BakedPicture};
    MainWindow window;
    // Made in Start, once the data folder is known. Members are destroyed in reverse order, so the
    // form goes before the window, the view and the dialogs it was given.
    std::unique_ptr<TForm1> form;
    Monkey monkey{window, GetParam().seed};
    // The marks seen at the last check, and below them the lines drawn in the current series;
    // DrawFault alone updates both.
    QString tirages;
    QSet<int> drawn;
};

TEST_P(CarvolinMonkey, InvariantsHoldAfterEveryEvent)
{
    Start();
    ASSERT_FALSE(HasFatalFailure());
    const MonkeyReport report = RunMonkey(
        GetParam().seed, kEvents, [this] { return NextEvent(); }, [this] { return Broken(); });
    // Printed before the result is judged, so that a failing run shows its seed as well.
    // Information boxes are counted and allowed, while an error box breaks an invariant.
    std::cout << "carvolin monkey " << GetParam().name << ": " << report.events << " events, seed " << GetParam().seed
              << ", " << dialogs.informations.size() << " information boxes\n";
    EXPECT_TRUE(report.failure.isEmpty()) << report.failure.toStdString();
}

// Both data sets are crossed with no switch, /V and /O. The seeds are fixed, so a failure comes
// back at the next run.
INSTANTIATE_TEST_SUITE_P(Window, CarvolinMonkey,
                         ::testing::Values(Case{"small_plain", false, {}, 1}, Case{"small_V", false, {"/V"}, 2},
                                           Case{"small_O", false, {"/O"}, 3}, Case{"shipped_plain", true, {}, 4},
                                           Case{"shipped_V", true, {"/V"}, 5}, Case{"shipped_O", true, {"/O"}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace carvolin

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, SubstituteFreeFaces);
}
