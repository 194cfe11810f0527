// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <private/qaccessiblebridgeutils_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/val.h>

#include <set>
#include <string>

namespace {
using emscripten::val;

// The page's role for each role a desktop screen reader hears; "" leaves Qt's.
const char* PageRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::StaticText:
        return "note";
    case QAccessible::ComboBox:
        return "combobox";
    case QAccessible::List:
        return "listbox";
    case QAccessible::ListItem:
        return "option";
    case QAccessible::Graphic:
        return "img";
    case QAccessible::Grouping:
        return "group";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::Button:
        return "button";
    case QAccessible::EditableText:
        return "textbox";
    case QAccessible::SpinBox:
        return "spinbutton";
    default:
        return "";
    }
}

val ElementOf(QAccessibleInterface* iface)
{
    const std::string id = QAccessibleBridgeUtils::accessibleId(iface).toStdString();
    const val screens = val::global("document").call<val>("querySelectorAll", std::string("#qt-shadow-container"));
    for (int i = 0; i < screens["length"].as<int>(); ++i) {
        const val found = screens[i]["shadowRoot"].call<val>("getElementById", id);
        if (!found.isNull())
            return found;
    }
    return val::null();
}

void GiveRoleAndName(QAccessibleInterface* iface)
{
    val element = ElementOf(iface);
    if (element.isNull())
        return;
    if (const std::string role = PageRole(iface->role()); !role.empty())
        element.call<void>("setAttribute", std::string("role"), role);
    const QString name = iface->text(QAccessible::Name);
    if (!name.isEmpty())
        element.call<void>("setAttribute", std::string("aria-label"), name.toStdString());
    // A field's text, as a screen reader reads an edit box's value.
    if (iface->role() == QAccessible::EditableText)
        element.set("value", iface->text(QAccessible::Value).toStdString());
    if (iface->state().disabled)
        element.call<void>("setAttribute", std::string("aria-disabled"), std::string("true"));
    else
        element.call<void>("removeAttribute", std::string("aria-disabled"));
}

void GiveTree(QAccessibleInterface* iface)
{
    if (!iface)
        return;
    GiveRoleAndName(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        GiveTree(iface->child(i));
}

// Qt's page makes an element when a control is shown: each control of the
// window, shown or hidden as it is now, then its role and name.
void MakeTree(QPlatformAccessibility& page, QAccessibleInterface* iface)
{
    if (!iface)
        return;
    QAccessibleEvent shown(iface, iface->state().invisible ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    page.notifyAccessibilityUpdate(&shown);
    GiveRoleAndName(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        MakeTree(page, iface->child(i));
}

// Qt's page first, which makes or updates the element; then its role and name.
void Update(QAccessibleEvent* event)
{
    if (QPlatformAccessibility* page = QGuiApplicationPrivate::platformIntegration()->accessibility())
        page->notifyAccessibilityUpdate(event);
    if (QAccessibleInterface* iface = event->accessibleInterface())
        GiveTree(iface);
}
}  // namespace

void SwitchOnScreenReaderTree()
{
    QAccessible::installUpdateHandler(Update);
    // Each window, the message boxes too, the first time it is shown.
    class Shown : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(object);
            if (event->type() != QEvent::Show || !widget || !widget->isWindow() || !made.insert(widget).second)
                return false;
            // Qt's own switch, pressed as a screen reader's user would.
            EM_ASM({
                for (const screen of document.querySelectorAll('#qt-shadow-container'))
                    for (const button of screen.shadowRoot.querySelectorAll(
                             'button.hidden-visually-read-by-screen-reader'))
                        button.click();
            });
            QObject::connect(widget, &QObject::destroyed, this, [this, widget] { made.erase(widget); });
            if (QPlatformAccessibility* page = QGuiApplicationPrivate::platformIntegration()->accessibility())
                MakeTree(*page, QAccessible::queryAccessibleInterface(widget));
            return false;
        }

    private:
        std::set<QObject*> made;
    };
    qApp->installEventFilter(new Shown(qApp));
}
