// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drops the warning the toolkit prints at start-up when XDG_RUNTIME_DIR is
// not set (a terminal opened with su, a container): the programs use no
// runtime folder, and a teacher should not read it as a fault; and the zip
// reader's, which the converter says in French. Without a display, says so in
// French and ends with an error status rather than the toolkit's abort. Every
// other message goes where it went before. Call before the application object.
void QuietToolkitStart();
