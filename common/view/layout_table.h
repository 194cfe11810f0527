// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's widgets made from a table of rows, the same way for both
// programs: the row, kind and font types, and the widget factory.
#include "../window_fonts.h"

#include <QHash>
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class QListWidget;

// Pictures, labels and shapes are drawn by their parent; every other kind is
// a window of its own.
enum class Kind {
    Picture,
    Label,
    StaticText,
    Shape,
    Panel,
    Frame,
    GroupBox,
    Button,
    CheckBox,
    ComboBox,
    Edit,
    Secret,
    ListBox,
    UpDown
};
enum class Border { None, Sunken, Single, Raised, Raised2 };

struct Row {
    const char* name;
    const char* parent = "";  // "": the window
    Kind kind;
    int x, y, w, h;
    const char* text = "";  // a fixed caption; the form gives those it changes
    const char* hint = "";
    Font font = {};
    std::optional<QRgb> colour = {};
    std::optional<QRgb> fontColour = {};
    Border border = Border::None;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    bool fitText = false;        // sized to the text + 4 pixels
    const char* over = nullptr;  // the wrapped label whose words this one covers, in red
    const char* accessible = nullptr;
    int indent = 0;  // -1: half an x in from a frame, as Qt sets a framed label's text
    QSize glyph = {16, 16};
    bool glyphRight = false;  // a button's picture right of its caption
};

// Keyboard focus order, each container's list taking the place of the
// container in its parent's list.
struct TabList {
    const char* parent;
    std::initializer_list<const char*> children;
};

class LaidOutWidgets {
public:
    // Creates every row's widget: a parent's children are created, and
    // stacked, in the order they appear in the table.
    void Create(std::span<const Row> table, QWidget* window);
    // Windowed controls lie above the pictures and labels of their parent.
    void RaiseWindowedControls() const;
    // The focus order the lists give, the widgets that take no focus left out.
    void ApplyTabOrder(std::span<const TabList> lists, const QList<QWidget*>& after = {}) const;

    const Row& RowNamed(const QString& name) const;
    std::span<const Row> Rows() const { return rows; }
    template <class Widget = QWidget>
    Widget* Find(const QString& name) const
    {
        return qobject_cast<Widget*>(widgets.value(name));
    }
    template <class Widget = QWidget>
    Widget* Find(const char* name) const
    {
        return Find<Widget>(QString::fromUtf8(name));
    }

private:
    void AppendTabChain(std::span<const TabList> lists, const QString& parent, QList<QWidget*>& chain) const;

    std::span<const Row> rows;
    QHash<QString, QWidget*> widgets;
    QWidget* window = nullptr;
};

// The layout's colours become the form's state where the form renders them.
template <class Control>
Control& WithLayoutColours(Control& control, const Row& row)
{
    if (row.fontColour)
        control.FontColor = QColor(*row.fontColour);
    if (row.colour)
        control.Color = QColor(*row.colour);
    return control;
}

// Every row of a list as high as the form says, so that a press finds its line.
void SetRowHeight(QListWidget* list, int height);

// Runs its action once, when the widget is about to be shown for the first time.
class OnFirstShow : public QObject {
public:
    OnFirstShow(QWidget* widget, std::function<void()> action);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action;
};
