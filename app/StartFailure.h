// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While QApplication is being made, Qt's platform plugin may find no display; Qt then ends the
// program with an abort (status 134) and the advice to reinstall it, which is wrong. Between
// these two calls every message is held back; a fatal one becomes one clear line on stderr and
// exit status 1.
namespace ferolim {

void holdStartMessages();     // before the application object is made
void releaseStartMessages();  // once it exists: the held messages go out as Qt sent them

}  // namespace ferolim
