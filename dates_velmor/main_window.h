#pragma once
// The quiz window: widgets built from the layout below, bound to the form.
#include "form.h"
#include "form_view.h"
#include "window_fonts.h"

#include <QWidget>

#include <optional>

namespace dates_velmor {

class MainWindow : public QWidget {
public:
    // `dialogs` replaces the real message boxes (tests); FormCreate has run
    // when the constructor returns.
    MainWindow(const DataSearchPath& dataFolders, RandomSource& random, TApplication& application,
               PictureBook pictures, Dialogs* dialogs = nullptr);

    TForm1& Form() { return form; }
    FormView& View() { return view; }
    template <class Widget>
    Widget* WidgetOf(const TControl& control) const
    {
        return static_cast<Widget*>(view.WidgetOf(control));
    }

private:
    void Build();
    void BuildCommandes(QWidget* panel);
    void BuildOptions(QWidget* panel);
    void BuildDates(QWidget* panel);
    void FitDateColumns();
    void BuildEvenements(QWidget* panel);
    void BuildEval(QWidget* panel);
    void BuildBilan(QWidget* panel);
    void SetTabOrder();
    void NameForAssistiveTechnologies();

    QtDialogs qtDialogs;
    Dialogs& dialogs;
    FormView view;
    TForm1 form;
    PictureBook pictures;
};

}  // namespace dates_velmor
