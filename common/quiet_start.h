#pragma once
// Drops the one warning the toolkit prints at start-up when XDG_RUNTIME_DIR
// is not set (a terminal opened with su, a container): the programs use no
// runtime folder, and a teacher should not read it as a fault. Every other
// message goes where it went before. Call before the application object.
void QuietToolkitStart();
