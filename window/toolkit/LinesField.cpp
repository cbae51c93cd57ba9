// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/LinesField.h"

#include <QContextMenuEvent>
#include <QPalette>

#include <utility>

#include "window/toolkit/CopyMenu.h"

namespace ferolim {

// Adapts its base class for results: the context menu is switched on again, and the scroll bar
// appears only when needed.
LinesField::LinesField(QWidget* parent) : InfoMemo(parent) {
  setContextMenuPolicy(Qt::DefaultContextMenu);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  document()->setDocumentMargin(1);
  setBackground(Qt::white);
}

void LinesField::setText(const QString& text) {
  // Setting the text again would scroll back to the top, so an equal text leaves the reader's
  // position alone.
  if (toPlainText() != text) {
    setPlainText(text);  // shown from its first line
  }
}

void LinesField::setBackground(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QColor LinesField::background() const {
  return palette().color(QPalette::Base);
}

void LinesField::setRechenwegSource(std::function<QString()> source) {
  // Only stored here; showCopyMenu calls it at each opening, so the entry follows the current
  // state.
  rechenweg_ = std::move(source);
}

void LinesField::contextMenuEvent(QContextMenuEvent* event) {
  showCopyMenu(this, event, text(), rechenweg_);
}

}  // namespace ferolim
