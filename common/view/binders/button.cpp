// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "../platform_input.h"
#include "binder_tools.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {
// A picture named "<name>/disabled", when there is one, is shown while the
// button is disabled; otherwise Qt greys the normal one.
QIcon ButtonIcon(const PictureBook& pictures, const QString& name)
{
    if (name.isEmpty())
        return {};
    QIcon icon(pictures(name));
    const QPixmap disabled = pictures(name + QStringLiteral("/disabled"));
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}
}

void FormView::BindButton(QAbstractButton* widget, TButton& control, std::function<void()> onClick)
{
    Bind(widget, control);
    TakeCaption(control, widget->text());
    connect(widget, &QAbstractButton::clicked, this, [this, onClick] { Call(onClick); });
    // Enter alone presses the focused button, on the key going down, as Space
    // does on its release; with a modifier held it presses nothing, whatever
    // Qt's auto-default rule would do.
    new EventHook(widget, [widget](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (IsPlainEnter(key))
            widget->click();
        return true;
    });
    AddRenderer([this, widget, &control, glyph = QString()]() mutable {
        if (widget->text() != control.Caption)
            widget->setText(control.Caption);
        if (glyph != control.Glyph) {
            glyph = control.Glyph;
            widget->setIcon(ButtonIcon(pictures, glyph));
        }
    });
}
