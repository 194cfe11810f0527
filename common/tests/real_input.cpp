/*
 * Sends input through Qt's window system or event queue rather than calling the widgets' own
 * methods, so that popups, focus and shortcuts take part as they do for a user. The two ways of
 * choosing an item open the list, check that it is shown, act in it and report whether it closed.
 * The windows must already have been shown, since events go to their platform handles.
 */
#include "real_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace RealInput {

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window->window();
    QTest::keyClick(target->windowHandle(), key, modifiers);
}

namespace {
// A list opens and closes within the event that asks for it; the short wait
// only lets a missed click (on a box another panel covers) be told quickly.
constexpr int kListWait = 50;

bool ListOpen(const QComboBox* box)
{
    // Runs the event loop while waiting and returns as soon as the list shows.
    return QTest::qWaitFor([box] { return box->view()->isVisible(); }, kListWait);
}

bool ListClosed(const QComboBox* box)
{
    return QTest::qWaitFor([box] { return !box->view()->isVisible(); }, kListWait);
}
}

bool ChooseWithMouse(QComboBox* box, int index)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    // The place of the arrow depends on the style and on whether the box is editable, so the style
    // is asked for it.
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QWidget* window = box->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, box->mapTo(window, arrow.center()));
    if (!ListOpen(box))
        return false;
    QAbstractItemView* list = box->view();
    const QModelIndex item = list->model()->index(index, box->modelColumn());
    // Must come before visualRect below: an item scrolled out of view has its rectangle outside
    // the viewport, and the click would miss it.
    list->scrollTo(item);  // as the list's scroll bar would
    QWidget* popup = list->window();
    const QPoint at = list->viewport()->mapTo(popup, list->visualRect(item).center());
    // The pointer moves onto the item, which highlights it, then clicks.
    QTest::mouseMove(popup->windowHandle(), at);
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
    return ListClosed(box);
}

bool ChooseWithKeys(QComboBox* box, int index)
{
    box->setFocus(Qt::TabFocusReason);
    Key(box, Qt::Key_Down, Qt::AltModifier);
    if (!ListOpen(box))
        return false;
    QAbstractItemView* list = box->view();
    // Home gives a known start at row 0, so index 3 takes three presses of Down. Rows the arrows
    // skip, such as disabled ones, leave the list on another row: the result is then false and the
    // list stays open.
    Key(box, Qt::Key_Home);
    for (int row = 0; row < index; ++row)
        Key(box, Qt::Key_Down);
    if (list->currentIndex().row() != index)
        return false;
    Key(box, Qt::Key_Return);
    return ListClosed(box);
}

void QuickClicks(QWidget* window, QPoint first, QPoint second)
{
    QWindow* platform = window->windowHandle();
    // A reference to QTest's own mouse clock, so later QTest clicks carry on from these times.
    // Each event adds 20 ms, which puts the two presses 40 ms apart.
    int& time = QTest::lastMouseTimestamp;
    const auto send = [&](QPoint at, Qt::MouseButtons held, QEvent::Type type) {
        qt_handleMouseEvent(platform, at, platform->mapToGlobal(at), held, Qt::LeftButton, type, Qt::NoModifier,
                            time += 20);
    };
    send(first, Qt::LeftButton, QEvent::MouseButtonPress);
    send(first, Qt::NoButton, QEvent::MouseButtonRelease);
    send(second, Qt::LeftButton, QEvent::MouseButtonPress);
    send(second, Qt::NoButton, QEvent::MouseButtonRelease);
    time += QTest::mouseDoubleClickInterval;  // the next click starts afresh
    qApp->processEvents();
}

void Wheel(QWidget* widget, int notches)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    QWidget* seen = window->childAt(inWindow);
    if (!seen)
        seen = window;
    const QPoint at = seen->mapFrom(window, inWindow);
    // One notch is 120 units of angle, so -1 gives -120, a turn downwards.
    QWheelEvent event(at, seen->mapToGlobal(at), {}, QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Spontaneous, as from the system, so that an unused turn goes on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(seen, &event);
}

}  // namespace RealInput

namespace RealInput {

void DeliverQueued(QWidget* window, std::initializer_list<QueuedKey> keys)
{
    for (const QueuedKey& queued : keys) {
        // Allocated with new because postEvent takes ownership. Every event is queued before the
        // first is delivered, so a handler runs with the later keys already waiting.
        auto* event = new QKeyEvent(queued.type, queued.key, Qt::NoModifier, QString(), queued.markedRepeat);
        event->setTimestamp(queued.time);
        QCoreApplication::postEvent(window->window()->windowHandle(), event);
    }
    QCoreApplication::sendPostedEvents();
}

}  // namespace RealInput
