// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is shown of a window beyond what Qt exposes itself.
#include <QString>

class QWidget;

// Containers (plain frames, and the labels marked below) are exposed as
// panels and the top-level window as a frame: a screen reader takes the
// nearest frame for the window, so a container exposed as one mutes it.
// Editable drop-down boxes keep their accessible name when filled.
void ExposeContainersAsPanels();

// Marks a label that holds controls; before its text is set, since a screen
// reader may ask for its kind from then on.
void ExposeAsPanel(QWidget* label);

// Marks a label that shows a text (not a picture) to be read as the window
// shows it: once, and not while it is covered (accessibility.cpp, Text).
void ExposeAsText(QWidget* label);

// Marks an edit box whose text is secret: a screen reader is told it is a
// password field and is given none of its characters. Right after the box is
// made, before anything asks for its accessible interface.
void ExposeAsSecret(QWidget* edit);

// Marks a label that is pressed as a button (a click, Enter or Space): a
// screen reader is told it is a button, and its press action presses it.
void ExposeAsButton(QWidget* label);

// Marks an empty widget whose showing a screen reader speaks: its name.
void ExposeAsNotification(QWidget* widget);

// A control's accessible name and description, also told by the text field
// that takes the focus for it (an editable box's): a screen reader that
// presents the field, once a key is typed there, still hears the box's name
// and its news.
void SetAccessibleName(QWidget* control, const QString& name);
void SetAccessibleDescription(QWidget* control, const QString& text);

// The control a screen reader presents for a focused widget: an editable box
// hands the focus to its text field.
QWidget* Presented(QWidget* widget);

// A control that a panel in front covers entirely takes no keyboard focus, as
// it takes no click; it takes the focus again once uncovered.
bool IsCovered(const QWidget* widget);
