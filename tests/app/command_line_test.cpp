// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ferolim {
namespace {

using Action = StartRequest::Action;

struct Case {
  std::vector<const char*> arguments;  // after the program name
  Action action;
  std::string named;  // for refuse: the text the message must quote
};

StartRequest read(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv = {"ferolim"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return readCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, OwnOptionsQtOptionsAndRefusals) {
  // clang-format off
  const Case cases[] = {
      {{}, Action::run, ""},
      {{"--help"}, Action::showHelp, ""},
      {{"-h"}, Action::showHelp, ""},
      {{"--version"}, Action::showVersion, ""},
      {{"-v"}, Action::showVersion, ""},
      // Qt's options pass, with their values, written with one dash or two.
      {{"-platform", "offscreen"}, Action::run, ""},
      {{"--platform", "xcb", "-reverse"}, Action::run, ""},
      {{"-display", ":1", "-style=Windows", "-widgetcount"}, Action::run, ""},
      {{"-style", "Fusion", "--stylesheet=a.qss"}, Action::run, ""},
      // A value is taken whole, even when it looks like an option.
      {{"-qwindowtitle", "--version"}, Action::run, ""},
      // Help and version win over the Qt options before them.
      {{"-platform", "offscreen", "--version"}, Action::showVersion, ""},
      // Refused: unknown options, values attached where Qt does not take them, missing values,
      // and anything that is not an option (Ferolim opens no files).
      {{"--bogus"}, Action::refuse, "\u201E--bogus\u201C"},
      {{"-x"}, Action::refuse, "\u201E-x\u201C"},
      {{"-platform=offscreen"}, Action::refuse, "\u201E-platform=offscreen\u201C"},
      {{"-reverse=1"}, Action::refuse, "\u201E-reverse=1\u201C"},
      {{"-platform"}, Action::refuse, "\u201E-platform\u201C"},
      {{"noten.txt"}, Action::refuse, "\u201Enoten.txt\u201C"},
      {{"-"}, Action::refuse, "\u201E-\u201C"},
      {{"-reverse", "--", "x"}, Action::refuse, "\u201E--\u201C"},
      {{"--bogus", "--help"}, Action::refuse, "\u201E--bogus\u201C"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string line;
    for (const char* argument : c.arguments) {
      line += std::string(" ") + argument;
    }
    SCOPED_TRACE("ferolim" + line);
    const StartRequest request = read(c.arguments);
    EXPECT_EQ(request.action, c.action);
    if (c.action == Action::refuse) {
      EXPECT_TRUE(request.refusal.starts_with("ferolim: ")) << request.refusal;
      EXPECT_NE(request.refusal.find(c.named), std::string::npos) << request.refusal;
      EXPECT_EQ(request.refusal.find('\n'), std::string::npos) << "one line";
    } else {
      EXPECT_EQ(request.refusal, "");
    }
  }
}

// A style named on the command line replaces the window's own; nothing else does.
TEST(CommandLine, StylePicked) {
  EXPECT_TRUE(read({"-style", "Fusion"}).stylePicked);
  EXPECT_TRUE(read({"--style=Fusion", "-reverse"}).stylePicked);
  EXPECT_FALSE(read({}).stylePicked);
  EXPECT_FALSE(read({"-stylesheet", "a.qss", "-platform", "style"}).stylePicked);
}

// The tests' questions about the controls' places are asked for by an option of their own, which
// no Qt option's value is.
TEST(CommandLine, AnswerPlaces) {
  EXPECT_TRUE(read({"-platform", "windows", "--answer-places"}).answerPlaces);
  EXPECT_FALSE(read({"-qwindowtitle", "--answer-places"}).answerPlaces);
  EXPECT_FALSE(read({}).answerPlaces);
}

TEST(CommandLine, VersionAndHelpTexts) {
  EXPECT_EQ(versionText(), "Ferolim " FEROLIM_VERSION "\n");
  const std::string help = helpText();
  EXPECT_TRUE(help.starts_with("Aufruf: ferolim")) << help;
  for (const char* option : {"--help", "--version", "-platform"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace ferolim
