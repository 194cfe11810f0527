#pragma once
// A person's input on real widgets, delivered as the system delivers it: keys
// to the window that takes them (an open drop-down list is a window of its
// own), clicks on the widget under the pointer, the wheel over a widget.
#include <QEvent>
#include <QPoint>
#include <Qt>

#include <initializer_list>

class QComboBox;
class QWidget;

namespace RealInput {

// Press and release through the platform window that has the keys: the open
// drop-down list's while there is one, otherwise the given widget's window.
void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// A click on the box's arrow opens its list; a click on the item chooses it.
// False when the list did not open or did not close on the item.
bool ChooseWithMouse(QComboBox* box, int index);
// Alt+Down opens the list, the arrows reach the item, Enter chooses it.
bool ChooseWithKeys(QComboBox* box, int index);
// Two clicks of the left button at two points of the window, the second
// within the double-click time, as the system delivers them: press, release,
// then a press that Qt makes a double click when close enough to the first.
void QuickClicks(QWidget* window, QPoint first, QPoint second);
// The wheel turned over the middle of the widget (up when positive): the
// widget seen there receives it and passes it on to its parents if unused.
void Wheel(QWidget* widget, int notches);

}  // namespace RealInput

namespace RealInput {

// A key event as the system gives it: its time in milliseconds, and whether
// the platform marked it as an auto-repeat.
struct QueuedKey {
    QEvent::Type type;
    Qt::Key key;
    unsigned long time;
    bool markedRepeat = false;
};

// Key events that queued up while the event loop was blocked, delivered to
// the window in their order once it runs again.
void DeliverQueued(QWidget* window, std::initializer_list<QueuedKey> keys);

}  // namespace RealInput
