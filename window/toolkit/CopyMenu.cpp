// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/CopyMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace ferolim {

// Runs the menu modally from the stack: exec returns only once it has closed, and both texts are
// already fixed when it opens, since the actions copy their captured strings.
void showCopyMenu(QWidget* field, QContextMenuEvent* event, const QString& shown,
                  const std::function<QString()>& rechenweg) {
  QMenu menu(field);
  QAction* copy = menu.addAction(QStringLiteral("Kopieren"));
  copy->setEnabled(!shown.isEmpty());
  QObject::connect(copy, &QAction::triggered, field,
                   [shown] { QGuiApplication::clipboard()->setText(shown); });
  if (rechenweg) {
    // Asked once per opening: the same string decides whether the entry is enabled and is what it
    // copies.
    const QString text = rechenweg();
    QAction* copyRechenweg = menu.addAction(QStringLiteral("Rechenweg kopieren"));
    copyRechenweg->setEnabled(!text.isEmpty());
    QObject::connect(copyRechenweg, &QAction::triggered, field,
                     [text] { QGuiApplication::clipboard()->setText(text); });
  }
  menu.exec(event->globalPos());
}

}  // namespace ferolim
