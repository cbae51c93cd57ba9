// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the command line, the application object, the one main window, the event loop.
// Closing the window ends the program; so do SIGTERM, SIGINT and SIGHUP, through an orderly quit
// of the event loop. Exit status: 0 after the window closed (and for --help and --version), 1
// when no display could be reached, 2 for an unknown option.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "app/CommandLine.h"
#include "app/QtTexts.h"
#include "app/StartFailure.h"
#include "window/ControlPlaces.h"
#include "window/TForm1.h"

namespace icon {
// The window icon, built in as XPM source: QPixmap reads it as it is, where reading a file
// would have QImageReader load every image-format plugin before its own XPM reader.
#include "ferolim.xpm"
}  // namespace icon

namespace {

#ifdef Q_OS_UNIX
// A signal handler may only do async-signal-safe work: it writes one byte into a socket pair,
// and the event loop, woken by the other end, quits.
int signalSockets[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

// Catches the signals from the very start, before the application object exists; a signal that
// comes early waits in the socket and ends the event loop as soon as it runs.
bool CatchQuitSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
    return false;
  }
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaction(signal, &action, nullptr);
  }
  return true;
}

void QuitOnCaughtSignals(QApplication& application) {
  auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [notifier] {
    notifier->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signalSockets[1], &byte, 1);
    QApplication::quit();
  });
}
#endif

#ifdef Q_OS_WIN
// A program built for the window subsystem starts without a console, so --help, --version and
// a refused option would print into nothing. Their text goes to the console of the command
// prompt that started the program, when there is one.
void AttachParentConsole() {
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
  }
}
#else
void AttachParentConsole() {}
#endif

#ifndef Q_OS_UNIX
// Elsewhere the window's close box is the only way to end the program.
bool CatchQuitSignals() {
  return false;
}
void QuitOnCaughtSignals(QApplication&) {}
#endif

// With --answer-places: a test outside the program asks, a line each on standard input, where
// a control is; the answers come on standard output, a line each. The widgets are asked in the
// event loop's thread; the test closes the window only after its last answer.
void AnswerPlaceQuestions(QWidget& window) {
  std::thread([&window] {
    std::string line;
    while (std::getline(std::cin, line)) {
      QMetaObject::invokeMethod(
          &window,
          [&window, question = QString::fromStdString(line)] {
            const QByteArray answer =
                ferolim::answerPlaceQuestion(window, question).toUtf8() + '\n';
            std::fwrite(answer.constData(), 1, std::size_t(answer.size()), stdout);
            std::fflush(stdout);
          },
          Qt::QueuedConnection);
    }
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they work without a display.
  const ferolim::StartRequest request = ferolim::readCommandLine(argc, argv);
  if (request.action != ferolim::StartRequest::Action::run) {
    AttachParentConsole();
  }
  switch (request.action) {
    case ferolim::StartRequest::Action::showHelp:
      std::fputs(ferolim::helpText().c_str(), stdout);
      return 0;
    case ferolim::StartRequest::Action::showVersion:
      std::fputs(ferolim::versionText().c_str(), stdout);
      return 0;
    case ferolim::StartRequest::Action::refuse:
      std::fputs((request.refusal + '\n').c_str(), stderr);
      return 2;
    case ferolim::StartRequest::Action::run:
      break;
  }
  const bool signalsCaught = CatchQuitSignals();
  // The window draws every control in one fixed style with the fonts of its layout, so the
  // desktop's theme buys it nothing; on GNOME, Qt would load its GTK theme plugin and all of GTK
  // with it (13 MB and some 50 ms more at start). A theme named in QT_QPA_PLATFORMTHEME is
  // still loaded.
  QGuiApplication::setDesktopSettingsAware(false);
  ferolim::holdStartMessages();
  QApplication application(argc, argv);
  ferolim::releaseStartMessages();
  if (!ferolim::loadGermanQtTexts(application)) {
    qWarning("ferolim: Qts deutsche Texte (qtbase_de.qm) fehlen, Kontextmenüs bleiben englisch");
  }
  application.setWindowIcon(QIcon(QPixmap(icon::ferolim)));
  // Group box captions sit on the frame line, as the layout was designed for. A style the user
  // names (-style, QT_STYLE_OVERRIDE) is Qt's to apply and wins.
  if (!request.stylePicked && qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
    QApplication::setStyle(QStringLiteral("Windows"));
  }
  if (signalsCaught) {
    QuitOnCaughtSignals(application);
  }
  TForm1 window;
  window.show();
  if (request.answerPlaces) {
    AnswerPlaceQuestions(window);
  }
  return application.exec();
}
