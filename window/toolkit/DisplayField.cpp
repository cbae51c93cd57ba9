// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/DisplayField.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPalette>

#include <utility>

#include "window/toolkit/Accessibility.h"
#include "window/toolkit/CopyMenu.h"

namespace ferolim {

namespace {

// What assistive technology sees of a display field: a read-only text. Qt's own interface for
// line edits lets a client replace the text even of a read-only field, so display fields get
// this one, which has no editable-text interface and ignores every write.
class DisplayFieldAccessible : public ReadOnlyTextAccessible {
 public:
  explicit DisplayFieldAccessible(DisplayField* field)
      : ReadOnlyTextAccessible(field, QAccessible::EditableText) {}
  QString shownText() const override { return static_cast<DisplayField*>(widget())->text(); }
  void setText(QAccessible::Text, const QString&) override {}
};

QAccessibleInterface* displayFieldAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("ferolim::DisplayField") && object->isWidgetType()) {
    return new DisplayFieldAccessible(static_cast<DisplayField*>(object));
  }
  return nullptr;
}

}  // namespace

DisplayField::DisplayField(QWidget* parent) : QLineEdit(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(displayFieldAccessibleFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  setAcceptDrops(false);
  setBackground(Qt::white);
  // Result texts fill their fields to the edge: use the whole inner width, and show a text from
  // its start, as it was written, rather than scrolled to a cursor that no one sees.
  setTextMargins(-2, 0, -2, 0);
  connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

void DisplayField::setBackground(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QColor DisplayField::background() const {
  return palette().color(QPalette::Base);
}

void DisplayField::setTextColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Text, colour);
  setPalette(p);
}

QString DisplayField::shownText() const {
  return text().trimmed();
}

void DisplayField::setRechenwegSource(std::function<QString()> source) {
  rechenweg_ = std::move(source);
}

void DisplayField::mousePressEvent(QMouseEvent* event) {
  event->ignore();
}
void DisplayField::mouseReleaseEvent(QMouseEvent* event) {
  event->ignore();
}
void DisplayField::mouseDoubleClickEvent(QMouseEvent* event) {
  event->ignore();
}
void DisplayField::mouseMoveEvent(QMouseEvent* event) {
  event->ignore();
}

void DisplayField::contextMenuEvent(QContextMenuEvent* event) {
  showCopyMenu(this, event, shownText(), rechenweg_);
}

}  // namespace ferolim
