// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_on_screen.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace {

// Computes where the window opens, lets the mouse drag it when it is too large, and leaves the
// event loop when X11 reports its destruction. PlaceOnScreen() moves the window to the point from
// WindowPlace(), which treats each axis apart, and adds a DragToMove only when one of them
// overflows. EndWithTheWindow() is independent of this and listens to native events through a
// filter on the application.
int OnAxis(int start, int room, int size)
{
    // With start 0 and room 1000, a size of 700 gives 150, and a size of 1200 gives 0 instead of
    // -100.
    return size <= room ? start + (room - size) / 2 : start;
}

// A press then a move of the left button beyond the drag distance moves the
// window: by the window manager where it can, else by following the pointer.
class DragToMove : public QObject {
public:
    // Being the window's child, the filter is deleted with it.
    explicit DragToMove(QWidget& window) : QObject(&window), window(window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressed = mouse->button() == Qt::LeftButton;
            fromPointer = mouse->globalPosition().toPoint();
            fromPlace = window.pos();
            moving = false;
            return false;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!pressed || !(mouse->buttons() & Qt::LeftButton))
                return false;
            // Measured from the press, not from the last move, so it is added to fromPlace: a
            // window pressed at (0, 0) and a pointer gone 30 pixels right give (30, 0). Adding it
            // to the current position would count earlier moves again.
            const QPoint moved = mouse->globalPosition().toPoint() - fromPointer;
            if (!moving && moved.manhattanLength() < QApplication::startDragDistance())
                return false;
            if (!moving) {
                moving = true;
                // Tried once per press. When it succeeds the window manager moves the window, and
                // clearing pressed stops this filter from moving it as well.
                if (window.windowHandle()->startSystemMove()) {
                    pressed = false;
                    return true;
                }
            }
            window.move(fromPlace + moved);
            return true;
        }
        case QEvent::MouseButtonRelease:
            pressed = false;
            return false;
        default:
            return false;
        }
    }

private:
    QWidget& window;
    bool pressed = false;
    // Once set, it lasts until the next press, so a pointer coming back within the drag distance
    // still moves the window.
    bool moving = false;
    QPoint fromPointer, fromPlace;
};

// X11's DestroyNotify: the window's identifier four bytes after the event's.
class EndsWithTheWindow : public QAbstractNativeEventFilter {
public:
    explicit EndsWithTheWindow(QWidget& window) : window(window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        constexpr quint8 kDestroyNotify = 17;
        if (type != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        // The top bit marks an event sent by another client; with it masked, 17 and 145 both
        // match.
        if ((bytes[0] & 0x7F) != kDestroyNotify)
            return false;
        quint32 destroyed = 0;
        std::memcpy(&destroyed, bytes + 8, sizeof destroyed);
        // The toolkit's own destruction of the window at the end is no news.
        if (window.isVisible() && destroyed == window.internalWinId())
            QCoreApplication::exit(0);
        // The event is only observed: Qt still has to handle it.
        return false;
    }

private:
    QWidget& window;
};

}  // namespace

QPoint WindowPlace(const QRect& available, const QSize& window)
{
    return {OnAxis(available.left(), available.width(), window.width()),
            OnAxis(available.top(), available.height(), window.height())};
}

void PlaceOnScreen(QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    // The frame is measured because move() places the frame's corner, not the contents'.
    const QSize size = window.frameGeometry().size();
    window.move(WindowPlace(available, size));
    if (size.width() > available.width() || size.height() > available.height())
        new DragToMove(window);
}

void EndWithTheWindow(QWidget& window)
{
    // The first call decides: a later one, even for another window, changes nothing. The filter
    // keeps a reference, so that window must last as long as native events are delivered.
    static EndsWithTheWindow* filter = nullptr;
    if (filter)
        return;
    filter = new EndsWithTheWindow(window);
    qApp->installNativeEventFilter(filter);
}
