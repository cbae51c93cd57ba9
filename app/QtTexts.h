// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace ferolim {

// Loads Qt's own German texts (the entry fields' context menu, key names such as "Strg") for the
// application, whatever the desktop's language: the window is German throughout. Returns false
// when Qt's translation file is not installed; Qt's texts then stay English.
bool loadGermanQtTexts(QCoreApplication& application);

}  // namespace ferolim
