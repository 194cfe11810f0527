// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "layout.h"
#include "pictures_names.h"
#include "text_rooms.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace dates_velmor {

// Builds the fixed-size, frameless quiz window and starts the form behind it. The widgets are
// created first, then given their fonts and scrolling, then bound to the form; FormCreate runs
// after that, inside view.Call, and the date columns are sized last because they measure the dates
// it has loaded. Members are initialised in the header's order, so the view is handed pictureBook
// before pictures moves from it. dialogs refers to the replacement when one is passed, otherwise
// to qtDialogs, which is built in both cases.
MainWindow::MainWindow(const DataSearchPath& dataFolders, RandomSource& random, TApplication& application,
                       PictureBook pictureBook, Dialogs* replacement)
    : qtDialogs(this, [this] { view.Render(); }), dialogs(replacement ? *replacement : qtDialogs),
      view(dialogs, application, pictureBook), form(DatesEnvironment{dataFolders, random, dialogs, view, application}),
      pictures(std::move(pictureBook))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Dates d'histoire"));
    setWindowIcon(QIcon(pictures(QString::fromLatin1(Images::Icone))));
    setFixedSize(709, 461);
    setFont(FontOf({.pixels = Points(8), .family = kSansSerif}));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xFA, 0xD8, 0x92));
    setPalette(palette);
    setAutoFillBackground(true);
    layout.Create(LayoutRows(), this);
    SetUpWidgets();
    Bind();
    view.Call([this] { form.FormCreate(); });
    FitDateColumns();
}

// The texts a data file decides get the fonts and the room the converter
// checks them against.
void MainWindow::SetUpWidgets()
{
    // The right answer takes both its font and its size from these rooms; the other widgets take a
    // font here.
    const DataTextRooms rooms = WindowTextRooms();
    auto* answer = layout.Find<QLabel>("lblBonneRep");
    answer->setFont(rooms.rightAnswer.font);
    answer->resize(rooms.rightAnswer.size);
    layout.Find("stEvent")->setFont(rooms.question.font);
    layout.Find("stDate")->setFont(rooms.dateGiven.font);
    layout.Find("lblItem")->setFont(rooms.resultLine.font);
    auto* dates = layout.Find<QListWidget>("lbxDates");
    dates->setFont(rooms.date.font);
    // Filled column by column from the top.
    dates->setFlow(QListView::TopToBottom);
    // Wrapping starts a new column when one is full, so the list grows sideways: hence a
    // horizontal bar on demand and no vertical one.
    dates->setWrapping(true);
    dates->setResizeMode(QListView::Adjust);
    dates->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dates->setCursor(Qt::PointingHandCursor);
    auto* events = layout.Find<QListWidget>("lbxEvenements");
    events->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    events->setCursor(Qt::PointingHandCursor);
    for (const char* list : {"lbxBonnes", "lbxMauvaises", "lbxCorrige"})
        layout.Find<QListWidget>(list)->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const auto& [heading, list] :
         {std::pair{"Label10", "lbxBonnes"}, std::pair{"Label11", "lbxMauvaises"}, std::pair{"Label1", "lbxCorrige"}}) {
        auto* label = layout.Find<QLabel>(heading);
        // A mnemonic in the heading moves the focus to its buddy, the list.
        label->setBuddy(layout.Find(list));
        layout.Find(list)->setAccessibleName(label->text());
    }
}

// The dates are known once the file is read: the columns widen to the widest.
void MainWindow::FitDateColumns()
{
    auto* dates = layout.Find<QListWidget>("lbxDates");
    int widest = 0;
    for (const QString& date : form.lbxDates.Items)
        widest = std::max(widest, dates->fontMetrics().horizontalAdvance(date));
    // The width is measured with the font set in SetUpWidgets, so that must have run before.
    dates->setGridSize({DateColumnWidth(widest), form.lbxDates.ItemHeight});
}

}  // namespace dates_velmor
