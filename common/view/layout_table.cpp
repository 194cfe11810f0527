// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

#include "accessibility.h"
#include "drop_down_box.h"
#include "focus_frame_label.h"
#include "list_frame_style.h"
#include "group_box_style.h"
#include "list_box_widget.h"
#include "up_down_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPainter>
#include <QStyledItemDelegate>

#include <utility>

namespace {
// Builds a window's widgets from a table of rows and keeps them in a hash by name, which stacking,
// focus order and look-ups then read. LaidOutWidgets::Create comes first: for each row
// CreateWidget picks the Qt class, then the font, colours, texts and geometry are applied.
// RaiseWindowedControls and ApplyTabOrder work on the finished set. Lists get a delegate of their
// own, through which SetRowHeight later fixes the height of their lines. OnFirstShow stands apart
// and delays an action until a widget's first Show event.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, QRgb rgb)
{
    // Works on a copy of the widget's palette, so the roles set by earlier calls stay as they
    // were.
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(rgb));
    widget->setPalette(palette);
}

void SetFrame(QFrame* frame, Border border)
{
    switch (border) {
    case Border::None:
        break;
    case Border::Sunken:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Border::Single:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Border::Raised:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Border::Raised2:
        // Differs from Raised only by its line, 2 pixels wide where a QFrame's default is 1.
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
        break;
    }
}

// A list's lines: the one selected in the selection's own colours wherever
// the focus is (a native style greys a selection out of focus, where a search
// leaves the found line), at a fixed height once one is asked for.
class ListLines : public QStyledItemDelegate {
public:
    explicit ListLines(QObject* parent) : QStyledItemDelegate(parent) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        // The width stays the text's own; a height of 0 or less falls back to the natural one.
        return {natural.width(), height > 0 ? height : natural.height()};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!option.state.testFlag(QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The Inactive group is never picked, so the highlight looks the same when the focus is
        // elsewhere.
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        // The base class paints the text over the ground just filled. The Selected flag is cleared
        // on a copy, or the style would paint its own selection over that ground; the highlighted
        // text colour then has to go in as the ordinary Text one.
        QStyleOptionViewItem line(option);
        line.state.setFlag(QStyle::State_Selected, false);
        line.palette.setBrush(QPalette::Text, option.palette.brush(group, QPalette::HighlightedText));
        QStyledItemDelegate::paint(painter, line, index);
    }

    // In pixels, written by SetRowHeight; 0 means that none was asked for.
    int height = 0;
};

// The new widget belongs to parent. Kinds that return inside the switch have a class of their own;
// those that break out of it all become labels.
QWidget* CreateWidget(const Row& row, QWidget* parent)
{
    // A widget's text makes Qt ask for its accessible interface at once.
    ExposeContainersAsPanels();
    const QString text = Utf8(row.text);
    switch (row.kind) {
    case Kind::GroupBox: {
        auto* box = new QGroupBox(text, parent);
        DrawFrameFromBakedPicture(box);
        return box;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setIconSize(row.glyph);
        if (row.glyphRight)
            button->setLayoutDirection(Qt::RightToLeft);
        return button;
    }
    case Kind::CheckBox:
        return new QCheckBox(text, parent);
    case Kind::ComboBox:
        return new DropDownBox(parent);
    case Kind::Edit:
        return new QLineEdit(parent);
    case Kind::Secret: {
        // Exposed so before anything asks for its accessible interface.
        auto* edit = new QLineEdit(parent);
        ExposeAsSecret(edit);
        return edit;
    }
    case Kind::UpDown:
        return new UpDownBox(parent);
    case Kind::ListBox: {
        auto* list = new ListBoxWidget(parent);
        // The view then measures one line and uses its size for all, which suits a delegate that
        // gives them one height.
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setTextElideMode(Qt::ElideNone);
        // A view doesn't own its delegate, so the list is made its parent in order to delete it.
        list->setItemDelegate(new ListLines(list));
        KeepListFrameWhole(list);
        return list;
    }
    case Kind::Shape:
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        SetFrame(frame, row.border);
        return frame;
    }
    case Kind::Picture:
    case Kind::Label:
    case Kind::StaticText:
    case Kind::Panel:
        break;
    }
    // The marks and the help panel's X are Tab stops: they show the focus.
    auto* label = new FocusFrameLabel(parent);
    if (row.kind == Kind::Panel)
        ExposeAsPanel(label);
    else if (row.kind != Kind::Picture)
        ExposeAsText(label);
    // Set before the text, so that a caption holding something like markup is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(row.align);
    label->setWordWrap(row.wrap);
    label->setIndent(row.indent);
    label->setMargin(0);
    // Static texts and panels paint their ground; a plain label only when it
    // covers words of another.
    label->setAutoFillBackground(row.kind == Kind::StaticText || row.kind == Kind::Panel || row.over);
    SetFrame(label, row.border);
    return label;
}

}

void LaidOutWidgets::Create(std::span<const Row> table, QWidget* theWindow)
{
    // The span is kept, not copied: the table must outlive this object, since later calls read it
    // again.
    rows = table;
    window = theWindow;
    for (const Row& row : rows) {
        // A parent's row must come before its children's: a name not yet in the hash gives null,
        // and the child would become a window of its own.
        QWidget* parent = *row.parent ? widgets.value(Utf8(row.parent)) : window;
        QWidget* widget = CreateWidget(row, parent);
        widget->setObjectName(Utf8(row.name));
        widget->setFont(FontOf(row.font));
        // A list's ground is its base; another widget's, its window colour.
        if (row.colour && row.kind == Kind::ListBox) {
            SetColour(widget, QPalette::Base, *row.colour);
        } else if (row.colour) {
            widget->setAutoFillBackground(true);
            SetColour(widget, QPalette::Window, *row.colour);
        }
        if (row.fontColour)
            SetColour(widget, QPalette::WindowText, *row.fontColour);
        if (*row.hint)
            widget->setToolTip(Utf8(row.hint));
        if (row.accessible)
            widget->setAccessibleName(Utf8(row.accessible));
        QSize size(row.w, row.h);
        // Measured in the font set above, in place of the row's w and h: a text of 50 by 13 pixels
        // gives a widget of 54 by 17.
        if (row.fitText)
            size = QFontMetrics(widget->font()).size(Qt::TextSingleLine, Utf8(row.text)) + QSize(4, 4);
        widget->setGeometry(row.x, row.y, size.width(), size.height());
        widgets.insert(widget->objectName(), widget);
    }
}

void LaidOutWidgets::RaiseWindowedControls() const
{
    // Each raise puts a widget on top of its siblings, so going in table order keeps the raised
    // ones in that order among themselves: button A, label B, button C end up, from the bottom, as
    // B, A, C.
    for (const Row& row : rows)
        if (row.kind != Kind::Picture && row.kind != Kind::Label && row.kind != Kind::Shape)
            widgets.value(Utf8(row.name))->raise();
}

const Row& LaidOutWidgets::RowNamed(const QString& name) const
{
    for (const Row& row : rows)
        if (Utf8(row.name) == name)
            return row;
    // An unknown name stops a debug build here; with assertions off, the first row is returned,
    // which needs a table that isn't empty.
    Q_ASSERT_X(false, "RowNamed", "a name the layout lacks");
    return rows.front();
}

// Goes depth first, each child followed at once by its own list: with A, B for the window and C, D
// for A, the chain is A, C, D, B. A container must not appear among its own descendants, or the
// recursion would not end.
void LaidOutWidgets::AppendTabChain(std::span<const TabList> lists, const QString& parent, QList<QWidget*>& chain) const
{
    for (const TabList& list : lists) {
        if (Utf8(list.parent) != parent)
            continue;
        for (const char* child : list.children) {
            chain << widgets.value(Utf8(child));
            AppendTabChain(lists, Utf8(child), chain);
        }
    }
}

void LaidOutWidgets::ApplyTabOrder(std::span<const TabList> lists, const QList<QWidget*>& after) const
{
    QList<QWidget*> chain;
    AppendTabChain(lists, QString(), chain);
    chain << after;
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        // A widget that takes no focus is passed over without becoming previous, so its neighbours
        // are linked to each other. Focus policies must therefore be final before this runs.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// The cast is unchecked: the list must be one that CreateWidget made, with its ListLines delegate
// still in place. The new layout makes the view ask for the size again.
void SetRowHeight(QListWidget* list, int height)
{
    static_cast<ListLines*>(list->itemDelegate())->height = height;
    list->doItemsLayout();
}

// The widget is the parent and deletes this object, so the caller need not keep it.
OnFirstShow::OnFirstShow(QWidget* widget, std::function<void()> action) : QObject(widget), action(std::move(action))
{
    widget->installEventFilter(this);
}

bool OnFirstShow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && action) {
        watched->removeEventFilter(this);
        // The action is emptied before it runs, so showing the widget again from inside it can't
        // start it twice.
        std::exchange(action, {})();
    }
    // The event goes on to the widget, which still handles its own Show.
    return false;
}
