// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/EntryField.h"

#include <memory>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "window/toolkit/Accessibility.h"
#include "window/toolkit/Focus.h"
#include "window/toolkit/LengthLimit.h"

namespace ferolim {

EntryField::EntryField(QWidget* parent, int lengthLimit)
    : QLineEdit(parent), lengthLimit_(lengthLimit) {
  if (lengthLimit > 0) {
    limit_ = new LengthLimit(lengthLimit, this);
    setValidator(limit_);
  }
  setAcceptDrops(false);
  setTabStop(this, true);
  connect(this, &QLineEdit::textChanged, this, &EntryField::textMayHaveChanged);
}

// Qt reports a refused character as a change back to the old text; that is no change.
void EntryField::textMayHaveChanged(const QString& text) {
  if (text == lastText_) {
    return;
  }
  lastText_ = text;
  emit changed(this);
}

// The length limit binds the user's input only, which reaches an edit field through these events:
// keys (typing, Ctrl+V and Shift+Insert), input methods, the middle button (X11 selection paste)
// and the context menu.
bool EntryField::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
      break;
    default:
      return QLineEdit::event(event);
  }
  if (limit_ == nullptr) {
    return QLineEdit::event(event);
  }
  const bool wasBinding = limit_->binding();  // a menu's actions run inside its event
  limit_->setBinding(true);
  const bool handled = QLineEdit::event(event);
  limit_->setBinding(wasBinding);
  return handled;
}

// Qt opens an edit field's menu and returns at once; its actions (paste, delete, undo) would
// then change the text outside the user's input. Kept open here, they run within it: the length
// limit binds them as it binds typing.
void EntryField::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (pasteHandler_) {
    // Qt names its menu entries by their text only; the paste entry ends with its key.
    const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
      if (action->text().endsWith(pasteKey)) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
          if (!pasteHandler_(QGuiApplication::clipboard()->text())) {
            paste();
          }
        });
      }
    }
  }
  menu->exec(event->globalPos());
}

void EntryField::setPasteHandler(std::function<bool(const QString&)> handler) {
  pasteHandler_ = std::move(handler);
}

// A character typed over a selection of the same text is still a keystroke that moves on (a
// mark typed again into a field entered by the Tab key advances like any other), though the
// text itself did not change.
void EntryField::keyPressEvent(QKeyEvent* event) {
  if (pasteHandler_ && event->matches(QKeySequence::Paste) && !isReadOnly() &&
      pasteHandler_(QGuiApplication::clipboard()->text())) {
    return;
  }
  const QString before = text();
  const QString selected = selectedText();
  QLineEdit::keyPressEvent(event);
  if (!selected.isEmpty() && text() == before && event->text() == selected &&
      event->text().at(0).isPrint()) {
    emit changed(this);
  }
}

// The focus is reported before the field selects its text on entering.
void EntryField::focusInEvent(QFocusEvent* event) {
  reportFocus(this);
  QLineEdit::focusInEvent(event);
}

void EntryField::setRefusal(const QString& reason) {
  if (reason == refusal_) {
    return;
  }
  if (refusal_.isEmpty()) {
    unmarkedFont_ = font();
  }
  refusal_ = reason;
  // Most mark fields are bold already: the underline tells a marked one apart without colour.
  QFont marked = unmarkedFont_;
  marked.setBold(true);
  marked.setUnderline(true);
  setFont(reason.isEmpty() ? unmarkedFont_ : marked);
  setAccessibleDescription(reason);
  setToolTip(reason);
  update();
}

void EntryField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (refusal_.isEmpty()) {
    return;
  }
  QPainter painter(this);
  painter.setPen(QPen(QColor(204, 0, 0), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace ferolim
