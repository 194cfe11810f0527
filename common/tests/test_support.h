// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seams answered by tests: recorded message boxes, a fixed-width text measurer,
// the environment set for one test.
#include "dialogs.h"
#include "random.h"
#include "text_measurer.h"

#include <algorithm>
#include <deque>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <ostream>

// GoogleTest shows texts as texts, not as their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class RecordingDialogs : public Dialogs {
public:
    void Information(const QString& text) override { informations << text; }
    void Error(const QString& caption, const QString& text) override
    {
        errorCaptions << caption;
        errors << text;
    }
    QStringList informations;
    QStringList errorCaptions;
    QStringList errors;
};

// Every character is charWidth pixels wide and lineHeight pixels high.
class FixedMeasurer : public TextMeasurer {
public:
    explicit FixedMeasurer(int charWidth = 6, int lineHeight = 13) : charWidth(charWidth), lineHeight(lineHeight) {}
    QSize TextExtent(const TControl&, const QString& text) const override
    {
        return {static_cast<int>(text.size()) * charWidth, lineHeight};
    }
    // Wrapped anywhere, which is enough for the places a text needs.
    QList<int> WrappedLines(const TControl&, const QString& text, int width) const override
    {
        const qsizetype perLine = std::max(1, width / charWidth);
        QList<int> widths;
        for (qsizetype at = 0; at < text.size(); at += perLine)
            widths << static_cast<int>(std::min(perLine, text.size() - at)) * charWidth;
        return widths;
    }

private:
    int charWidth;
    int lineHeight;
};

// Gives the queued values first, then a fixed-seed sequence.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> values = {}) : values(std::move(values)) {}
    void Randomize() override { ++reseeds; }
    int Random(int n) override
    {
        if (values.empty())
            return fallback.Random(n);
        const int v = values.front();
        values.pop_front();
        return v;
    }
    void Queue(std::initializer_list<int> more) { values.insert(values.end(), more); }
    int reseeds = 0;

private:
    std::deque<int> values;
    SeededRandom fallback{7};
};

// The environment a test sets, put back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name(name), was(qEnvironmentVariableIsSet(name)), old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (was)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    bool was;
    QByteArray old;
};

// The variable that names the user's own data folder.
#ifdef Q_OS_WIN
inline constexpr char kUserData[] = "APPDATA";
#else
inline constexpr char kUserData[] = "XDG_DATA_HOME";
#endif
