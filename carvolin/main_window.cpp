// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "accessibility.h"
#include "baked_pictures.h"
#include "layout.h"
#include "text_measure.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace carvolin {

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Carvolin"));
    setWindowIcon(BakedPicture(QStringLiteral("icone")));
    QFont font(FreeFace(QString::fromLatin1(kWindowFace)));
    font.setPixelSize(16);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFixedSize(792, 609);
    layout.Create(LayoutRows(), this);
    layout.RaiseWindowedControls();
    SetUpWidgets();
    layout.ApplyTabOrder(TabOrder());
}

void MainWindow::SetUpWidgets()
{
    for (const Row& row : layout.Rows()) {
        QWidget* widget = layout.Find(row.name);
        // The focused button is drawn as the one Enter presses.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setAutoDefault(true);
        // A caption spaced for the eye is read as plain words.
        const QString caption = QString::fromUtf8(row.text);
        if (!row.accessible && row.kind != Kind::Button && row.kind != Kind::CheckBox
            && caption != caption.simplified())
            widget->setAccessibleName(caption.simplified());
    }
    Find<QLabel>(QStringLiteral("Image1"))->setScaledContents(true);
    // The help panel's X is reached by Tab; Enter, Space or Escape close it.
    // A mark is reached by Tab while it shows a tick or a cross.
    Find<QLabel>(QStringLiteral("StaticText2"))->setFocusPolicy(Qt::TabFocus);
    ExposeAsButton(Find<QLabel>(QStringLiteral("StaticText2")));
    for (const char* mark : Marks())
        Find<QLabel>(QString::fromUtf8(mark))->setFocusPolicy(Qt::TabFocus);
    Find<QLabel>(QStringLiteral("imgCarte"))->setCursor(Qt::PointingHandCursor);
    // A click names the département under the pointer, whatever is drawn over it.
    for (const char* over : {"imgFleche", "lblLegende"})
        Find<QLabel>(QString::fromUtf8(over))->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A caption is the buddy of what it names: a screen reader hears the name
    // with the box, and the legend with the map.
    for (const FieldLabel& field : FieldLabels())
        Find<QLabel>(QString::fromUtf8(field.label))->setBuddy(layout.Find(field.box));
    auto* valider = Find<QPushButton>(QStringLiteral("btnMdP"));
    valider->setIcon(BakedPicture(QStringLiteral("ok")));
    auto* code = Find<QLineEdit>(QStringLiteral("txMdP"));
    code->setEchoMode(QLineEdit::Password);
    code->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(500);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(fermetureAcceptee());
}

// The substitute faces wrap and space the help texts a little differently, so
// each red button name follows its words rather than its nominal place.
void MainWindow::LayButtonNamesOverTheirWords()
{
    for (const Row& row : layout.Rows()) {
        if (!row.over)
            continue;
        QLabel* name = layout.Find<QLabel>(row.name);
        const QRect words = WrappedWordRect(layout.Find<QLabel>(row.over), name->text());
        if (!words.isNull())
            name->setGeometry(words);
    }
}

}  // namespace carvolin
