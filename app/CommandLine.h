// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Reading Ferolim's command line before the application object exists, so that --help,
// --version and a wrong option are answered without a display. Qt's own options (-platform,
// -display, -style, ...) are let through for QApplication to take.
namespace ferolim {

struct StartRequest {
  enum class Action { run, showHelp, showVersion, refuse };
  Action action = Action::run;
  // For refuse: the one line for stderr that names the argument.
  std::string refusal;
  // For run: whether -style named a widget style, which then replaces the window's own.
  bool stylePicked = false;
  // For run: --answer-places, for tests outside the program: it answers questions on standard
  // input about where its controls are (window/ControlPlaces.h), one answer line each.
  bool answerPlaces = false;
};

StartRequest readCommandLine(int argc, const char* const* argv);

std::string helpText();
std::string versionText();

}  // namespace ferolim
