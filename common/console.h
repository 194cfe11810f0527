// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Called before anything is printed.
#ifdef _WIN32
// A windowed program has no console of its own: started from one, it prints
// there; and the console is made to read the UTF-8 the programs write.
void PrepareConsoleOutput();
#else
// A terminal is the program's own and reads UTF-8 already.
inline void PrepareConsoleOutput()
{}
#endif
