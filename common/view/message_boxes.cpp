// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_boxes.h"

#include <QMessageBox>

namespace {
// The texts shown are data and users' input: never read as markup.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

void QtDialogs::Information(const QString& text)
{
    render();
    ShowMessage(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtDialogs::Error(const QString& caption, const QString& text)
{
    render();
    ShowMessage(parent, QMessageBox::Critical, caption, text);
}
