// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/InfoMemo.h"

#include <QEvent>

namespace ferolim {

// Shows text that can be scrolled but not clicked into: the constructor turns off focus, menu,
// drops and text interaction, and viewportEvent hands mouse presses, releases and moves on
// unhandled.
InfoMemo::InfoMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  viewport()->setCursor(Qt::ArrowCursor);
}

bool InfoMemo::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // Ignored and unhandled, the event goes on to the parent widget; wheel and context menu
      // events take the default path below.
      event->ignore();
      return false;
    default:
      return QPlainTextEdit::viewportEvent(event);
  }
}

}  // namespace ferolim
