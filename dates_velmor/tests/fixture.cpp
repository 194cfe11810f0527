// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include <QFile>

namespace dates_velmor::test {

// Drives a form through its own handlers: the events are loaded, a series is started, then an
// answer is selected and validated, while queued draws settle the order of the events and the
// lines asked.
QString BaseFolder()
{
    return QStringLiteral(DATES_TEST_DATA "/base");
}

DataFolder::DataFolder(const QByteArray& bytes)
{
    QFile file(dir.filePath(QStringLiteral("dates_velmor.txt")));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The form is the last member declared, so the objects handed to it here are built before it and
// destroyed after it.
FormFixture::FormFixture(const QString& folder) : form(DatesEnvironment{folder, random, dialogs, measurer, application})
{}

void FormFixture::CreateInFileOrder()
{
    // The k-th draw of the shuffle gives the k-th event line.
    for (int i = 0; i < BaseEvents; ++i)
        random.Queue({i});
    form.FormCreate();
}

void FormFixture::Start(int kind, int length, std::initializer_list<int> lines)
{
    form.rgOption.ItemIndex = kind;
    form.UpDown1.Position = length;
    for (const int line : lines)
        random.Queue({line - form.iSeparateur - 1});
    form.btnCommencerClick();
}

namespace {
void Choose(TListBox& list, const QString& text)
{
    // A text missing from the list gives -1, no selection; of the two "1789" the first is taken.
    list.ItemIndex = static_cast<int>(list.Items.indexOf(text));
}
}

void FormFixture::AnswerDate(const QString& text)
{
    Choose(form.lbxDates, text);
    form.lbxDatesClick();
    form.btnValiDateClick();
}

void FormFixture::AnswerEvent(const QString& text)
{
    Choose(form.lbxEvenements, text);
    form.lbxEvenementsClick();
    form.btnValEventClick();
}

}  // namespace dates_velmor::test
