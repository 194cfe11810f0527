// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of every desktop program: the switches it answers without
// opening a window, --help and --version, as the first argument, so that the
// programs' own switches keep their place; and the arguments as typed.
#include <QString>
#include <QStringList>

#include <optional>

struct ProgramUsage {
    const char* command;                            // the name in bin/, e.g. "carvolin"
    QString (*help)(const QString& programFolder);  // the French usage text
};

// Prints the help or the version on standard output and gives the exit code
// (0) when the first argument asks for one; nothing otherwise. Needs no display.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[], const ProgramUsage& usage);

// The arguments after the program's name, as the user typed them. Read before
// QApplication is made: it takes its own options (-style, -platform…) out.
QStringList TypedArguments(int argc, char* argv[]);
