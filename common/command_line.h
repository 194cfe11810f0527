// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The switches every desktop program answers without opening a window:
// --help and --version, as the first argument, so that the programs' own
// switches keep their place.
#include <QString>

#include <optional>

struct ProgramUsage {
    const char* command;                            // the name in bin/, e.g. "carvolin"
    QString (*help)(const QString& programFolder);  // the French usage text
};

// Prints the help or the version on standard output and gives the exit code
// (0) when the first argument asks for one; nothing otherwise. Needs no display.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[], const ProgramUsage& usage);
