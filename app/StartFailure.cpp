// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartFailure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ferolim {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// The one line for a platform that did not start. Qt's X11 plugin names the display it could
// not reach in a warning before the fatal message; Wayland's says it has no wl_display.
QString failureLine(const QString& fatalText) {
  for (const HeldMessage& message : held) {
    static const QString kNoX11 = QStringLiteral("could not connect to display");
    const qsizetype at = message.text.indexOf(kNoX11);
    if (at >= 0) {
      const QString display = message.text.mid(at + kNoX11.size()).trimmed();
      return display.isEmpty() ? QStringLiteral(
                                     "ferolim: keine grafische Oberfläche gefunden (DISPLAY ist "
                                     "nicht gesetzt); Ferolim braucht einen Desktop mit X11 oder "
                                     "Wayland")
                               : QStringLiteral(
                                     "ferolim: keine grafische Oberfläche gefunden (die Anzeige "
                                     "„%1“ ist nicht erreichbar)")
                                     .arg(display);
    }
    if (message.text.contains(QStringLiteral("Failed to create wl_display"))) {
      return QStringLiteral(
                 "ferolim: keine grafische Oberfläche gefunden (Wayland-Anzeige "
                 "„%1“ nicht erreichbar)")
          .arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
    }
  }
  // Otherwise the platform plugin's own warning says best what is missing; Qt's closing advice
  // to reinstall the program does not help.
  QString reason = fatalText.section(QLatin1Char('\n'), 0, 0);
  for (const HeldMessage& message : held) {
    if (message.category.startsWith("qt.qpa")) {
      reason = message.text;
      break;
    }
  }
  return QStringLiteral("ferolim: die grafische Oberfläche ließ sich nicht starten (%1)")
      .arg(reason.trimmed());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, QByteArray(context.category), text});
    return;
  }
  // Qt aborts once this handler returns: end here, with the status of a failed start.
  const QByteArray line = failureLine(text).toLocal8Bit() + '\n';
  std::fputs(line.constData(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void holdStartMessages() {
  previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartMessages() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace ferolim
