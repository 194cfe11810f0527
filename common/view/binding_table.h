// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's widgets bound to its form from a small table: the widget's name
// in the layout, the form's member it shows, and the handlers its events run.
#include "form_view.h"
#include "layout_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <span>
#include <type_traits>
#include <variant>

template <class Form>
struct Binding {
    using Handler = void (Form::*)();
    const char* name;
    std::variant<TControl Form::*, TTextControl Form::*, TImage Form::*, TButton Form::*, TComboBox Form::*,
                 TCheckBox Form::*, TEdit Form::*, TListBox Form::*>
        control;
    Handler onClick = nullptr;
    Handler onChange = nullptr;       // a drop-down box's or an edit's
    Handler onDoubleClick = nullptr;  // a list's
    Handler onWalk = nullptr;         // a list's
};

// Each row bound in the table's order, which is the order the view renders
// them in. A control with a caption is bound as a text where a label shows
// it; a panel or a group box shows only its state. handle makes the call of
// one handler.
template <class Form>
void BindTable(FormView& view, const LaidOutWidgets& layout, Form& form, std::span<const Binding<Form>> table,
               const std::function<std::function<void()>(void (Form::*)())>& handle)
{
    const auto call = [&](void (Form::*method)()) { return method ? handle(method) : std::function<void()>(); };
    for (const Binding<Form>& binding : table) {
        QWidget* widget = layout.Find(binding.name);
        const Row& row = layout.RowNamed(QString::fromUtf8(binding.name));
        std::visit(
            [&](auto member) {
                auto& control = form.*member;
                using Control = std::decay_t<decltype(control)>;
                if constexpr (std::is_same_v<Control, TTextControl>) {
                    if (auto* label = qobject_cast<QLabel*>(widget))
                        view.BindText(label, WithLayoutColours(control, row));
                    else
                        view.Bind(widget, control);
                } else if constexpr (std::is_same_v<Control, TImage>) {
                    view.BindImage(qobject_cast<QLabel*>(widget), control);
                } else if constexpr (std::is_same_v<Control, TButton>) {
                    view.BindButton(qobject_cast<QPushButton*>(widget), control, call(binding.onClick));
                } else if constexpr (std::is_same_v<Control, TComboBox>) {
                    view.BindComboBox(qobject_cast<QComboBox*>(widget), control, call(binding.onClick),
                                      call(binding.onChange));
                } else if constexpr (std::is_same_v<Control, TCheckBox>) {
                    view.BindCheckBox(qobject_cast<QCheckBox*>(widget), control);
                } else if constexpr (std::is_same_v<Control, TEdit>) {
                    view.BindEdit(qobject_cast<QLineEdit*>(widget), control, call(binding.onChange));
                } else if constexpr (std::is_same_v<Control, TListBox>) {
                    view.BindListBox(qobject_cast<QListWidget*>(widget), control, call(binding.onClick),
                                     call(binding.onDoubleClick), call(binding.onWalk));
                } else {
                    view.Bind(widget, control);
                }
            },
            binding.control);
    }
}
