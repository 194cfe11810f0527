// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

// Answers --help or --version from the first argument alone, before any window exists, and copies
// the arguments after the program's name as text for later use. An empty optional tells the caller
// to go on starting; a number is the exit code to return at once.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[], const ProgramUsage& usage)
{
    if (argc < 2)
        return std::nullopt;
    const bool help = std::strcmp(argv[1], "--help") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if (!help && !version)
        return std::nullopt;
    QString text;
    if (version) {
        text = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(usage.command), QStringLiteral(QUIZ_VERSION));
    } else {
        // Only to learn the program's folder; the windowing application comes later, if at all.
        const QCoreApplication core(argc, argv);
        text = usage.help(QCoreApplication::applicationDirPath());
    }
    std::fputs(text.toUtf8().constData(), stdout);
    // The flush forces the text out now, so a failed write, as on a full disk, ends in exit code
    // 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

QStringList TypedArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
