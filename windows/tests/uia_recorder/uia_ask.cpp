// SPDX-License-Identifier: GPL-3.0-or-later
// uia_ask.exe TITLE: asks the visible window of that title for its UI
// Automation root, as a screen reader does when it starts, so that the
// toolkit starts serving it (and the recording stand-in writes its tree).
// Waits up to 60 seconds for the window; exits 1 if none came.
#include <windows.h>

#include <uiautomation.h>

#include <string>

namespace {
struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK Match(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 && search->title == title) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    Search search{argv[1]};
    for (int tries = 0; tries < 600 && !search.found; ++tries) {
        EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(100);
    }
    if (!search.found)
        return 1;
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(search.found, WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId), SMTO_NORMAL, 30000,
                               &answer)
        ? 0
        : 1;
}
