// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {
UINT previousCodePage = 0;

void RestoreCodePage()
{
    SetConsoleOutputCP(previousCodePage);
}

bool Usable(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
}  // namespace

void PrepareConsoleOutput()
{
    // Output redirected to a file or a pipe is left where it goes.
    if (!Usable(STD_OUTPUT_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        if (!Usable(STD_ERROR_HANDLE))
            std::freopen("CONOUT$", "w", stderr);
    }
    previousCodePage = GetConsoleOutputCP();
    // The console outlives the program: its code page is given back.
    if (previousCodePage != 0 && previousCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreCodePage);
}
