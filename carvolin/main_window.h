// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements quiz's window: the widgets of the layout, bound to the
// controls of TForm1. It holds no quiz state; the form does.
#include "form_view.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

namespace carvolin {

class TForm1;

// Free look-alikes for the faces the layout names, which Linux lacks.
void SubstituerPolices();

class MainWindow : public QWidget {
public:
    // Creates every widget of the layout, in its stacking and tab order.
    MainWindow();

    // Binds each widget to its control and each event to its handler.
    void Bind(FormView& view, TForm1& form);

    template <class Widget>
    Widget* Find(const QString& name) const
    {
        return qobject_cast<Widget*>(widgets.value(name));
    }

protected:
    // The form may refuse a request to close the window (the locked mode).
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateWidgets();
    void ApplyTabOrder();
    void LayButtonNamesOverTheirWords();

    QHash<QString, QWidget*> widgets;
    std::function<bool()> fermetureAcceptee = [] { return true; };
};

}  // namespace carvolin
