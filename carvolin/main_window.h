// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements quiz's window: the widgets of the layout (layout.cpp),
// bound to the controls of TForm1 (binding.cpp). It holds no quiz state; the
// form does.
#include "form_view.h"
#include "layout_table.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace carvolin {

class TForm1;

class MainWindow : public QWidget {
public:
    // Creates every widget of the layout, in its stacking and tab order.
    MainWindow();

    // Binds each widget to its control and each event to its handler.
    void Bind(FormView& view, TForm1& form);

    template <class Widget>
    Widget* Find(const QString& name) const
    {
        return layout.Find<Widget>(name);
    }

protected:
    // The form may refuse a request to close the window (the locked mode).
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpWidgets();
    void LayButtonNamesOverTheirWords();

    LaidOutWidgets layout;
    std::function<bool()> fermetureAcceptee = [] { return true; };
};

}  // namespace carvolin
