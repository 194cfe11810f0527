// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds the plain control objects of a form to Qt widgets: after every handler
// the state is rendered into the widgets with their signals blocked (so texts
// set by the program raise no event), and user input is forwarded as calls.
// Each toolkit rule the view reproduces is written where its binder is:
// what counts as a choice in binders/combo_box.cpp and binders/list_box.cpp,
// the wheel in binders/combo_box.cpp, where keys go and the key codes in
// platform_input.cpp, Enter in binders/button.cpp and input_binders.cpp
// (BindDefaultButton), the focus after a disable and covered controls in
// form_view.cpp (Render), the news in speech.cpp, the measures in
// text_measure.cpp.
#include "../controls.h"
#include "../dialogs.h"
#include "../keys.h"
#include "../text_measurer.h"
#include "message_boxes.h"
#include "speech.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class UpDownBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class QWidget;

// Pictures by name; a null pixmap for an unknown name.
using PictureBook = std::function<QPixmap(const QString& name)>;

class FormView : public QObject, public TextMeasurer {
public:
    FormView(Dialogs& dialogs, TApplication& application, PictureBook pictures);

    // Runs a handler through the error mechanism, then renders.
    void Call(const std::function<void()>& handler);
    void Render();

    // Visibility, enabled state, geometry, hint, stacking and focus. The form's
    // state (visibility, enabled, checked, texts) wins over the widget's; the
    // widget gives the geometry, and the caption and hint the form leaves empty.
    void Bind(QWidget* widget, TControl& control);
    void BindText(QLabel* widget, TTextControl& control);
    // A click, Space, or Enter alone while the button has the focus, runs onClick.
    void BindButton(QAbstractButton* widget, TButton& control, std::function<void()> onClick);
    // Choosing an item runs onClick then onChange; typing runs onChange only.
    // A choice is an item taken in the open list (mouse or keys), the arrow
    // keys on the closed box, or the wheel over the box that has the focus;
    // leaving the box after typing an item's text is no choice.
    void BindComboBox(QComboBox* widget, TComboBox& control, std::function<void()> onClick,
                      std::function<void()> onChange);
    void BindCheckBox(QCheckBox* widget, TCheckBox& control);
    // onClick follows a change of selection by a click, or Enter or Space on
    // the current line; the arrow keys and type-ahead move the selection and
    // keep the focus in the list without choosing, then run onWalk, as does
    // Tab reaching the list, which walks to its current line or the first
    // and has a screen reader read it. A list without a chosen line has no
    // current one.
    void BindListBox(QListWidget* widget, TListBox& control, std::function<void()> onClick,
                     std::function<void()> onDoubleClick, std::function<void()> onWalk = {});
    // The keyboard focus leaving the widget for another of the window's.
    void BindExit(QWidget* widget, std::function<void()> onExit);
    void BindEdit(QLineEdit* widget, TEdit& control, std::function<void()> onChange = {});
    void BindImage(QLabel* widget, TImage& control);
    void BindTimer(QTimer* timer, TTimer& control, std::function<void()> onTick);

    // A left click (press and release over the widget), for labels and
    // pictures; Enter or Space while it has the keyboard focus click it too.
    void BindClick(QWidget* widget, std::function<void()> onClick);
    // Any mouse button going down, with the point in the widget's coordinates.
    void BindMouseDown(QWidget* widget, std::function<void(int x, int y)> onMouseDown);
    // The window sees every key release (auto-repeats excepted) before the
    // focused widget, also while one of its drop-down lists is open, with a
    // virtual-key code: letters and digits give their
    // capital's code, F1 gives 112, Enter 13. The key is not consumed. A key
    // whose press closed an open list (Escape, Enter) was the list's: its
    // release is not seen.
    void BindKeyUp(QWidget* window, std::function<void(int key, ShiftState shift)> onKeyUp);
    // The key releases of one widget (auto-repeats excepted), each counted only
    // when its press went to that widget too: the release of a key that closed
    // a message box reaches the widget the focus comes back to, and is not its.
    // A held key comes up once: a press at the very instant of a release that
    // came a repeat delay after the key went down, or after a repeat, is a
    // repeat, marked as one or not.
    void BindWidgetKeyUp(QWidget* widget, std::function<void(int key, ShiftState shift)> onKeyUp);
    // Enter without modifiers clicks button while it is visible and enabled
    // and the focus is in the button's panel, unless the focus is on another
    // push button or a drop-down list is open.
    void BindDefaultButton(QWidget* window, QAbstractButton* button);
    // After every render, each accelerator letter goes to one of these buttons
    // (accelerators.h): the first by rank that a person can see and press.
    // Alt with a letter that no button takes does nothing, and so does Ctrl+Alt
    // on a key that has no character there (platform_input.h).
    void BindAccelerators(QWidget* window, QList<QAbstractButton*> byRank);
    // The accessible name follows the form's state after every handler; a
    // tab stop takes the keyboard focus while it has a name.
    void BindAccessibleName(QWidget* widget, std::function<QString()> name, bool tabStop = false);
    // What a pupil who cannot see the screen must hear without pressing a key
    // (a new question, a result), spoken each time the text changes: as the
    // accessible description of the control that the handler gives the focus
    // to (until it loses it), else by a notification shown for a screen reader.
    void BindSpeech(std::function<QString()> news);
    // The news is told again after the handler running, changed or not: a
    // key that asks for it (F1 for the help) is answered every time.
    void RepeatNews() { speech.Repeat(); }
    // The group's buttons carry the item indexes as ids; a click sets ItemIndex.
    // The group is one Tab stop, its chosen item; an arrow key moves round the
    // items and chooses the one it moves to, as a click does.
    void BindRadioGroup(QWidget* frame, QButtonGroup* buttons, TRadioGroup& control);
    // One spin box stands for the up-down arrows and the number box they fill.
    // Its arrows stop at Min and Max. A number still being typed is taken
    // before any handler runs, as when the box loses the focus.
    void BindUpDown(UpDownBox* widget, TUpDown& control, TEdit& associate);
    // A mouse button pressed (x, y in the list's client pixels) and released
    // on a list; TopIndex is brought up to date before the press is handled.
    void BindListMouse(QListWidget* widget, TListBox& control, std::function<void(int x, int y)> onDown,
                       std::function<void()> onUp);

    QSize TextExtent(const TControl& control, const QString& text) const override;
    QList<int> WrappedLines(const TControl& control, const QString& text, int width) const override;
    QWidget* WidgetOf(const TControl& control) const { return widgets.value(&control); }

private:
    void AddRenderer(std::function<void()> renderer) { renderers.push_back(std::move(renderer)); }
    QWidget* TakeFocusRequest();
    void Raise();
    void KeepCoveredControlsOutOfReach();

    Dialogs& dialogs;
    TApplication& application;
    PictureBook pictures;
    std::vector<std::function<void()>> renderers;
    std::vector<std::function<void()>> pendingInput;
    std::function<void()> assignAccelerators;
    QHash<const TControl*, QWidget*> widgets;
    int appliedZOrder = 0;
    int appliedFocus = 0;
    bool quitPosted = false;
    Speech speech;
    QHash<QWidget*, Qt::FocusPolicy> coveredPolicies;
};
