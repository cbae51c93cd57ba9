// SPDX-License-Identifier: GPL-3.0-or-later
// floor_window: the least a Qt 6 Widgets program shows at start, the floor that the start-up
// benchmark measures Ferolim against in the same rounds: a window as large as Ferolim's with one
// label in the default font. It starts Qt as Ferolim does (desktop settings off, the "Windows"
// style), so that what lies above this floor is Ferolim's own work: its fonts, its controls,
// its model.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "page/layout.h"

int main(int argc, char** argv) {
  QGuiApplication::setDesktopSettingsAware(false);
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Windows"));
  // The window's design size, scaled to Qt's pixels as the window does (window/Layout.cpp).
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.resize(qRound(ferolim::kWindow.clientWidth * 0.8),
                qRound(ferolim::kWindow.clientHeight * 0.8));
  auto* label = new QLabel(QStringLiteral("Noten mit Wichtung"), &window);
  label->move(16, 16);
  window.show();
  return application.exec();
}
