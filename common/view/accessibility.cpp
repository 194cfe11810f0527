// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QLabel>
#include <QWidget>

namespace {
constexpr char kPanel[] = "quizPanel";
constexpr char kNotification[] = "quizNotification";
constexpr char kSecret[] = "quizSecret";
constexpr char kButton[] = "quizButton";
constexpr char kText[] = "quizText";

class Panel : public QAccessibleWidget {
public:
    explicit Panel(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                text = label->text().simplified();
        return text;
    }
};

// A text of the window as a screen reader finds it: its own name, else its
// words, never the title of the group box around it that Qt lends a nameless
// label; and not at all while a panel in front covers it, nor while it only
// names the box it is the buddy of (the box says that name itself). A screen
// reader's review of the window then reads what is shown, once.
class Text : public QAccessibleWidget {
public:
    explicit Text(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? label()->text() : own;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget* named = label()->buddy();
        if (IsCovered(widget()) || (named && !named->accessibleName().isEmpty()))
            state.invisible = true;
        return state;
    }
};

// A group box is named by its title, without the spaces that set it off on
// the frame. A group of options has its title said with each option (Qt
// relates them): the group itself is then a filler, which a screen reader
// does not name a second time as the options' container.
class Group : public QAccessibleWidget {
public:
    explicit Group(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}
    QAccessible::Role role() const override
    {
        return widget()->findChild<QRadioButton*>() ? QAccessible::Client : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QGroupBox*>(widget())->title().simplified();
        return QAccessibleWidget::text(t);
    }
};

// Qt names an editable box on Linux by its text, so a filled box loses its
// label; here the name stays the accessible name and the text is read from
// the box's text field, a child as in Qt's own interface.
class AnswerBox : public QAccessibleWidget {
public:
    explicit AnswerBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->isEditable();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() == box()->view())
            return 0;
        if (child && box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
};

// A box whose text must never leave the program: a password field with no
// text interface, so that the characters typed, which Qt's own interface puts
// into its text-change events whatever the echo, never reach the bus.
class Secret : public QAccessibleWidget {
public:
    explicit Secret(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.passwordEdit = true;
        return state;
    }
};

// A label that a click, Enter or Space presses: a button, pressed by its
// action as by Space.
class LabelButton : public QAccessibleWidget {
public:
    explicit LabelButton(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* PanelsAndWindows(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kNotification).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget->property(kSecret).toBool())
        return new Secret(widget);
    if (widget->property(kButton).toBool())
        return new LabelButton(widget);
    if (className == QLatin1String("QComboBox"))
        return new AnswerBox(static_cast<QComboBox*>(widget));
    if (widget->property(kText).toBool())
        return new Text(static_cast<QLabel*>(widget));
    if (className == QLatin1String("QGroupBox"))
        return new Group(static_cast<QGroupBox*>(widget));
    if (widget->isWindow())
        return className == QLatin1String("QWidget") ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    if (className == QLatin1String("QFrame")
        || (className == QLatin1String("QLabel") && widget->property(kPanel).toBool()))
        return new Panel(widget);
    return nullptr;
}
}

void ExposeContainersAsPanels()
{
    static const bool installed = [] {
        QAccessible::installFactory(PanelsAndWindows);
        return true;
    }();
    (void)installed;
}

void ExposeAsPanel(QWidget* label)
{
    label->setProperty(kPanel, true);
}

void ExposeAsSecret(QWidget* edit)
{
    // The factory is there before anything asks for the box's interface.
    ExposeContainersAsPanels();
    edit->setProperty(kSecret, true);
}

void ExposeAsButton(QWidget* label)
{
    ExposeContainersAsPanels();
    label->setProperty(kButton, true);
    // An interface asked for before (its text set while a reader listened)
    // is made again as a button's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label); made->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ExposeAsText(QWidget* label)
{
    // The factory is there before the label's text makes Qt ask for it.
    ExposeContainersAsPanels();
    label->setProperty(kText, true);
}

void ExposeAsNotification(QWidget* widget)
{
    widget->setProperty(kNotification, true);
}

namespace {
QWidget* OwnTextField(QWidget* control)
{
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->lineEdit();
    QWidget* field = control->focusProxy();
    return field && field->parentWidget() == control ? field : nullptr;
}

// The field is left nameless: a screen reader takes an empty field's name for
// the box's value. Its description says the box's name, then the box's own.
void DescribeTextField(QWidget* control)
{
    if (QWidget* field = OwnTextField(control))
        field->setAccessibleDescription(
            QStringList{control->accessibleName(), control->accessibleDescription()}.join(QStringLiteral(". ")));
}
}  // namespace

void SetAccessibleName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    DescribeTextField(control);
}

void SetAccessibleDescription(QWidget* control, const QString& text)
{
    control->setAccessibleDescription(text);
    DescribeTextField(control);
}

bool IsCovered(const QWidget* widget)
{
    for (const QWidget* level = widget; !level->isWindow() && level->parentWidget(); level = level->parentWidget()) {
        const QWidget* parent = level->parentWidget();
        const QRect place(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        const QObjectList& siblings = parent->children();
        // Children are kept in stacking order: the later ones lie above.
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            if (sibling && !sibling->isHidden() && !sibling->isWindow() && sibling->autoFillBackground()
                && sibling->geometry().contains(place))
                return true;
        }
    }
    return false;
}

QWidget* Presented(QWidget* widget)
{
    while (widget && widget->parentWidget() && widget->parentWidget()->focusProxy() == widget)
        widget = widget->parentWidget();
    return widget;
}
