// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz window: the widgets of the layout (layout.cpp), bound to the form
// (binding.cpp).
#include "form.h"
#include "form_view.h"
#include "layout_table.h"

#include <QWidget>

namespace dates_velmor {

class MainWindow : public QWidget {
public:
    // `dialogs` replaces the real message boxes (tests); FormCreate has run
    // when the constructor returns.
    MainWindow(const DataSearchPath& dataFolders, RandomSource& random, TApplication& application, PictureBook pictures,
               Dialogs* dialogs = nullptr);

    TForm1& Form() { return form; }
    FormView& View() { return view; }
    template <class Widget>
    Widget* Find(const QString& name) const
    {
        return layout.Find<Widget>(name);
    }

private:
    void SetUpWidgets();
    void Bind();
    void FitDateColumns();

    QtDialogs qtDialogs;
    Dialogs& dialogs;
    FormView view;
    TForm1 form;
    PictureBook pictures;
    LaidOutWidgets layout;
};

}  // namespace dates_velmor
