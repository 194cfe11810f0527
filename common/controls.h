// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the window's controls that the handlers read and write, kept in
// plain objects so that whole handler sequences run without a display. The Qt
// view renders these into widgets and forwards user input back.
#include "french_order.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

struct TControl {
    bool Visible = true;
    bool Enabled = true;
    int Tag = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QString Hint;

    // Requests that the view carries out after the handler: raise the control
    // above its siblings, give it the keyboard focus.
    void BringToFront();
    void SetFocus();
    int ZOrderStamp = 0;
    int FocusStamp = 0;
};

// Labels, static texts, panels, group boxes and buttons: a caption and colours.
struct TTextControl : TControl {
    QString Caption;
    QColor FontColor = Qt::black;
    QColor Color;  // background; invalid means the control's own
};

struct TButton : TTextControl {
    QString Glyph;  // name of the picture shown beside the caption, empty for none
};

struct TImage : TControl {
    QString Picture;  // name of the picture shown, empty for none
};

struct TEdit : TControl {
    QString Text;
};

// Items addressed by index; reading outside the list raises a PlatformError.
struct TItemsControl : TControl {
    QStringList Items;
    int ItemIndex = -1;
    const QString& Item(int index) const;
    int Count() const { return static_cast<int>(Items.size()); }
};

struct TComboBox : TItemsControl {
    bool Sorted = false;
    QString Text;
    QColor FontColor = Qt::black;
    int SelStart = 0;
    int SelLength = 0;

    // A sorted box inserts at the item's alphabetical place, ignoring case.
    void AddItem(const QString& item);
    void SetItems(const QStringList& items);
    void SetSorted(bool sorted);
    // Index of the first item equal to text ignoring case, or -1.
    int IndexOf(const QString& text) const;
    // Selecting from the program shows the item's text and runs no handler.
    void SelectItem(int index);
    // A text set by the program chooses the item that reads exactly so, or
    // none: the arrow keys then go on from there, as in the platform's box.
    void SetText(const QString& text);
};

struct TListBox : TItemsControl {
    int TopIndex = 0;
    int ItemHeight = 16;
};

struct TRadioGroup : TControl {
    QString Caption;
    QStringList Items;
    int ItemIndex = -1;
};

struct TUpDown : TControl {
    int Min = 0;
    int Max = 100;
    int Position = 0;
};

// Setting Checked from the program runs the click handler when the state
// changes, as a click by the user does.
struct TCheckBox : TTextControl {
    bool Checked = false;
    std::function<void()> OnClick;
    void SetChecked(bool checked);
};

struct TTimer {
    bool Enabled = false;
    int Interval = 1000;
    int Tag = 0;
};

// The request to end the program: posted, it takes effect once the current
// handler has returned. An announcement is news of the moment that no
// control's state holds (a line found, a refusal): a screen reader is told
// it once, after the handler, wherever the focus is.
struct TApplication {
    QString Title;
    bool TerminateRequested = false;
    void Terminate() { TerminateRequested = true; }
    QString Announcement = {};
    void Announce(const QString& text) { Announcement = text; }
};
