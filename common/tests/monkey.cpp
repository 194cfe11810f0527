// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey.h"

#include "real_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <deque>
#include <exception>

namespace {
QString KeyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(key | modifiers).toString(QKeySequence::PortableText);
}

QString PointText(QPoint at)
{
    return QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
}
}

// Below needs at least 1, so an empty side counts as one pixel. A widget 80 wide gives x from 0 to
// 79. The point may still be covered by another widget, which then receives the event instead.
QPoint Monkey::AnyPointOf(const QWidget* widget)
{
    const QPoint at(Below(std::max(widget->width(), 1)), Below(std::max(widget->height(), 1)));
    return widget->mapTo(&window, at);
}

// childAt finds nothing on the bare background, where the window itself takes the event.
QWidget* Monkey::SeenAt(QPoint inWindow) const
{
    QWidget* seen = window.childAt(inWindow);
    return seen ? seen : &window;
}

// Presses go to the widget seen at the point, which an earlier step may have
// hidden; a release goes to the widget pressed while it is still shown.
void Monkey::Send(QTest::MouseAction action, Qt::MouseButton button, QPoint inWindow)
{
    // `pressed` outlives this call to link a press to its release. It is a QPointer, so a widget
    // destroyed by its own press reads as null and the release goes to the widget seen.
    QWidget* target = SeenAt(inWindow);
    if (action == QTest::MouseRelease && pressed && pressed->isVisible())
        target = pressed;
    else if (action != QTest::MouseRelease)
        pressed = target;
    // The position is relative to the target, so a release sent to the widget pressed may lie
    // outside its rectangle.
    QTest::mouseEvent(action, target, button, {}, target->mapFrom(&window, inWindow));
}

QString Monkey::Mouse(QPoint inWindow)
{
    // Described before any event is sent, since a click can hide or move the widget that stood at
    // the point.
    const QString where = Name(SeenAt(inWindow)) + u' ' + PointText(SeenAt(inWindow)->mapFrom(&window, inWindow));
    // The values 2 and 3 share the default, so half the draws are plain left clicks and a quarter
    // are double clicks.
    switch (Below(4)) {
    case 0:
        // As the system delivers it; QTest's double click alone has no press nor release.
        for (const QTest::MouseAction action :
             {QTest::MousePress, QTest::MouseRelease, QTest::MouseDClick, QTest::MouseRelease})
            Send(action, Qt::LeftButton, inWindow);
        return QStringLiteral("double click on ") + where;
    case 1: {
        const Qt::MouseButton button = OneOf<Qt::MouseButton>({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
        Send(QTest::MousePress, button, inWindow);
        Send(QTest::MouseRelease, button, inWindow);
        return QStringLiteral("press and release of button %1 on ").arg(int(button)) + where;
    }
    default:
        Send(QTest::MousePress, Qt::LeftButton, inWindow);
        Send(QTest::MouseRelease, Qt::LeftButton, inWindow);
        return QStringLiteral("click on ") + where;
    }
}

QString Monkey::Type(QLineEdit* box, const QString& text)
{
    // The keys below are sent straight to the box and do not need the focus to arrive; it is set
    // so that the window's handlers see the change of focus that comes with real typing. For "é"
    // the key code is that of "É", while the text stays "é".
    box->setFocus(Qt::MouseFocusReason);
    // Latin-1 keys carry the code of their capital letter, as the platform gives them.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    return QStringLiteral("typing \"%1\" into %2").arg(text, Name(box));
}

QString Monkey::Gibberish()
{
    static const QString letters = QStringLiteral("aeiouAEOnrstlpBCM0123456789 -'éèàçôÉ/");
    QString text;
    // The length is drawn once, from 0 to 6 characters.
    for (int n = Below(7); n > 0; --n)
        text += letters[Below(static_cast<int>(letters.size()))];
    return text;
}

QString Monkey::Choose(QComboBox* box, int index)
{
    // The item is read before the input, which may change the list. A choice that fails is only
    // described as such: it is the check run after the event that decides whether something is
    // broken.
    const QString item = QStringLiteral("item %1 \"%2\" in %3").arg(index).arg(box->itemText(index), Name(box));
    switch (Below(4)) {
    case 0:
        return RealInput::ChooseWithMouse(box, index) ? QStringLiteral("click on ") + item
                                                      : QStringLiteral("the list did not take a click on ") + item;
    case 1:
        return RealInput::ChooseWithKeys(box, index) ? QStringLiteral("keys to ") + item
                                                     : QStringLiteral("the list did not take the keys to ") + item;
    case 2: {
        // The arrow and the wheel below ignore `index`: they move from the current item, so their
        // descriptions name the direction and not the item.
        const Qt::Key arrow = Below(2) == 0 ? Qt::Key_Down : Qt::Key_Up;
        box->setFocus(Qt::TabFocusReason);
        RealInput::Key(box, arrow);
        return QStringLiteral("arrow %1 on %2").arg(arrow == Qt::Key_Down ? "down" : "up", Name(box));
    }
    default: {
        // Over a box that may not have the focus.
        const int notches = Below(2) == 0 ? 1 : -1;
        RealInput::Wheel(box, notches);
        return QStringLiteral("wheel %1 over %2 (focus %3)")
            .arg(notches)
            .arg(Name(box), QApplication::focusWidget() ? Name(QApplication::focusWidget()) : QStringLiteral("none"));
    }
    }
}

QString Monkey::Chord(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // An open popup receives the keys instead of the window. Each button found down is then given
    // up to a second to come up, and one that does not is named in the description.
    RealInput::Key(&window, key, modifiers);
    // A shortcut clicks its button a moment later: waiting for it keeps the run replayable.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isDown() && !QTest::qWaitFor([button] { return !button->isDown(); }, 1000))
            return QStringLiteral("keys %1: %2 stayed down").arg(KeyText(key, modifiers), Name(button));
    const QString focus = QApplication::focusWidget() ? Name(QApplication::focusWidget()) : QStringLiteral("none");
    return QStringLiteral("keys %1 (focus %2)").arg(KeyText(key, modifiers), focus);
}

// With a text box within reach, a quarter of the events type, a quarter press a chord and half use
// the mouse. Without one, the typing quarter goes to the mouse too. Both `chords` and the
// reachable widgets must hold at least one entry, since OneOf cannot draw from an empty list.
QString Monkey::AnyEvent(const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>& chords)
{
    switch (Below(4)) {
    case 0: {
        const QList<QLineEdit*> boxes = Reachable<QLineEdit>();
        if (!boxes.isEmpty())
            return Type(OneOf(boxes), Gibberish());
        break;
    }
    case 1: {
        const auto& [key, modifiers] = OneOf(chords);
        return Chord(key, modifiers);
    }
    default:
        break;
    }
    return Mouse(AnyPointOf(OneOf(Reachable())));
}

void Monkey::ClosePopups()
{
    // Popups can be nested: closing the top one makes the one beneath it active, hence the loop.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QString Monkey::Name(const QWidget* widget)
{
    // Names that begin with "qt_" are those Qt gives to its inner widgets, so these are described
    // by class and parent. The recursion ends at the first named ancestor or at the top-level
    // window.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QStringLiteral("qt_")))
        return widget->objectName();
    const QString kind = QString::fromLatin1(widget->metaObject()->className());
    return widget->parentWidget() ? kind + QStringLiteral(" in ") + Name(widget->parentWidget()) : kind;
}

// The seed is only quoted in the report: the caller must have given the same one to the Monkey
// behind `event`. A count of 0 gives no events and no failure.
MonkeyReport RunMonkey(std::uint32_t seed, int count, const std::function<QString()>& event,
                       const std::function<QString()>& broken)
{
    constexpr std::size_t kHistory = 8;
    std::deque<QString> history;
    MonkeyReport report;
    for (int n = 1; n <= count; ++n) {
        // Keeps this text when `event` itself throws. When `broken` throws, the event is already
        // described.
        QString what = QStringLiteral("(not described)");
        QString fault;
        try {
            what = event();
            // Closed before the check, so that `broken` sees the window without an open list, and
            // the next event does not start in one.
            Monkey::ClosePopups();
            fault = broken();
        } catch (const std::exception& error) {
            fault = QStringLiteral("exception escaped the handlers: ") + QString::fromLocal8Bit(error.what());
        } catch (...) {
            fault = QStringLiteral("an exception of unknown type escaped the handlers");
        }
        report.events = n;
        if (!fault.isEmpty()) {
            QStringList before(history.begin(), history.end());
            // The three texts are filled in by a single call, so a "%1" inside a description is
            // not taken for a place to fill. The failing event is not yet in the history and
            // appears only once.
            report.failure = QStringLiteral("seed %1, event %2 (%3): %4\nevents before it:\n  %5")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(what, fault, before.join(QStringLiteral("\n  ")));
            return report;
        }
        history.push_back(what);
        if (history.size() > kHistory)
            history.pop_front();
    }
    return report;
}

QString Monkey::MirrorFault(const QWidget* widget, const TControl& control)
{
    // Only the widget's own state counts, not its parents'. An enabled box in a disabled group has
    // isEnabled() false but is enabled relative to its parent, which agrees with a control whose
    // Enabled is true. isHidden() likewise ignores a hidden parent, where isVisible() would not.
    const bool enabled = widget->isEnabledTo(widget->parentWidget());
    if (widget->isHidden() != control.Visible && enabled == control.Enabled)
        return {};
    return QStringLiteral("%1 shows visible %2 enabled %3, its control %4 %5")
        .arg(Name(widget))
        .arg(!widget->isHidden())
        .arg(enabled)
        .arg(control.Visible)
        .arg(control.Enabled);
}
