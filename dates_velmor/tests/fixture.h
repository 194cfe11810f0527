#pragma once
// A form on a data folder, with a scripted generator, recorded message boxes
// and a fixed-width measurer.
#include "form.h"
#include "test_support.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace dates_velmor::test {

// The small file of tests/data/base: 8 dates (lines 2 to 9, two of them
// "1789"), the separator at line 10, 11 events (lines 11 to 21).
inline constexpr int BaseEvents = 11;
QString BaseFolder();

// A folder holding a data file written from bytes.
class DataFolder {
public:
    explicit DataFolder(const QByteArray& bytes);
    QString Path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

struct FormFixture {
    explicit FormFixture(const QString& folder = BaseFolder());
    ScriptedRandom random;
    RecordingDialogs dialogs;
    FixedMeasurer measurer;
    TApplication application;
    TForm1 form;

    // Loads with the events list in file order (the draws 0, 1, 2 ...).
    void CreateInFileOrder();
    // Starts a series of `length` questions of the given kind; the questions
    // ask the given line indices in turn.
    void Start(int kind, int length, std::initializer_list<int> lines);
    // Selects the item with this text, as a click does, then validates.
    void AnswerDate(const QString& text);
    void AnswerEvent(const QString& text);
};

}  // namespace dates_velmor::test
