#pragma once
// Qt's drop-down box makes its list's popup (a window, a list view, scroll
// arrows) as soon as it is given a font: most of what a window of a dozen boxes
// spends on them at start-up. Until the box is first shown, a new font is left
// to Qt's own propagation, which also reaches the popup when it is made.
//
// A box with no item chosen opens its list at the top, nothing highlighted,
// rather than where the list was left at an earlier question.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

class DropDownBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        const bool none = currentIndex() < 0;
        if (none) {
            view()->setCurrentIndex({});
            view()->scrollToTop();
        }
        QComboBox::showPopup();
        if (none)
            view()->scrollToTop();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }
};
