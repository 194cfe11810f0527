// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's page builds the tree a screen reader reads only once a hidden button
// "Enable Screen Reader" is pressed, and gives most of its elements no role
// and no name (a label is a read-only text box, a drop-down list a bare
// block, a check box nameless). Switched on here from the start, once the
// application is made: each window's tree when it is first shown (the message
// boxes' too), and each element Qt makes or updates gets the role and the
// name its control has on the desktop.
void SwitchOnScreenReaderTree();
