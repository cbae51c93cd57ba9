// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ferolim {
namespace {

// Options that QGuiApplication, QApplication and Qt's X11 platform read from the command line,
// written with one dash; Qt also takes them with two. Their value is the next argument; the
// three of kQtOptionsWithAttachedValue also take it after "=".
constexpr std::array<std::string_view, 18> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "qwindowicon",
                                                                  "qwindowtitle",
                                                                  "session",
                                                                  "display",
                                                                  "geometry",
                                                                  "title",
                                                                  "icon",
                                                                  "name",
                                                                  "visual",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "qmljsdebugger",
                                                                  "fontengine"};
// Each of these names is also in kQtOptionsWithValue, which is what lets "-style NAME" pass as
// well as "-style=NAME"; a name listed only here would be refused when its value is a separate
// argument.
constexpr std::array<std::string_view, 3> kQtOptionsWithAttachedValue = {"style", "stylesheet",
                                                                         "qmljsdebugger"};
// These take no value, so "-reverse" passes but "-reverse=1" is refused: the form with "=" is
// looked up only in kQtOptionsWithAttachedValue.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};

// A template because the three arrays differ in size. The match is exact and case-sensitive.
bool contains(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string quoted(std::string_view text) {
  return "\u201E" + std::string(text) + "\u201C";
}

// The reason comes without a line end, which main adds when printing. The two run-only flags keep
// their defaults.
StartRequest refuse(std::string reason) {
  return {StartRequest::Action::refuse, "ferolim: " + std::move(reason)};
}

}  // namespace

// Reads from left to right, and the first help, version or refused argument decides: "--help
// --bogus" shows the help, "--bogus --help" is refused. With no arguments the result is a plain
// run. argv is only read, so QApplication still finds its options there.
StartRequest readCommandLine(int argc, const char* const* argv) {
  bool stylePicked = false;
  bool answerPlaces = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // In neither Qt list, so it must be caught before the lookup below, which would refuse it.
    if (argument == "--answer-places") {
      answerPlaces = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") {
      return {StartRequest::Action::showHelp, {}};
    }
    if (argument == "-v" || argument == "--version") {
      return {StartRequest::Action::showVersion, {}};
    }
    // The size test comes first so that an empty argument is never indexed; a lone "-" is refused
    // here too.
    if (argument.size() < 2 || argument[0] != '-') {
      return refuse("unerwartetes Argument " + quoted(argument) +
                    "; Ferolim öffnet keine Dateien (ferolim --help zeigt die Optionen)");
    }
    // "-style" and "--style" both give "style"; a bare "--" gives an empty name, which no list
    // holds.
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool valueAttached = equals != std::string_view::npos;
    // Cuts at the first "=", so "-style=a=b" gives "style"; without one, equals is npos and the
    // whole name stays.
    name = name.substr(0, equals);
    const bool known = valueAttached
                           ? contains(kQtOptionsWithAttachedValue, name)
                           : contains(kQtOptionsWithValue, name) || contains(kQtFlags, name);
    if (!known) {
      return refuse("unbekannte Option " + quoted(argument) +
                    " (ferolim --help zeigt die Optionen)");
    }
    // Stepping over the value keeps it from being judged as an option: in "-title --help" the
    // second word is the title and no help is shown. As the last argument, "-title" has nothing to
    // step over and is refused.
    if (!valueAttached && contains(kQtOptionsWithValue, name)) {
      if (i + 1 >= argc) {
        return refuse("der Option " + quoted(argument) + " fehlt ihr Wert");
      }
      ++i;  // the value, whatever it looks like
    }
    // Stays true once set. "stylesheet" does not count, so main still sets its own style then.
    stylePicked = stylePicked || name == "style";
  }
  return {StartRequest::Action::run, {}, stylePicked, answerPlaces};
}

std::string helpText() {
  return "Aufruf: ferolim [Option]\n"
         "Ferolim, der Notenrechner für Lehrkräfte in Sachsen-Anhalt: Halbjahres-, Jahres- und\n"
         "Kurshalbjahresnoten nach dem Leistungsbewertungserlass berechnen.\n"
         "\n"
         "Optionen:\n"
         "  -h, --help       diese Hilfe zeigen\n"
         "  -v, --version    die Version zeigen\n"
         "\n"
         "Dazu gelten die Optionen von Qt, etwa -platform NAME, -display ANZEIGE, -reverse.\n"
         "Mehr in „man ferolim“.\n";
}

std::string versionText() {
  // FEROLIM_VERSION must be a string literal, as it is joined to its neighbours at compile time.
  return "Ferolim " FEROLIM_VERSION "\n";
}

}  // namespace ferolim
