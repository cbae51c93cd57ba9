/*
 * Push button that clicks on plain Return, reports the copy shortcut as a signal and keeps its
 * accessible name equal to its caption.
 */
#include "window/toolkit/CalcButton.h"

#include <QKeyEvent>

#include "window/toolkit/Focus.h"

namespace ferolim {

CalcButton::CalcButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
  setTabStop(this, true);
  setAccessibleName(caption);
}

// Calling setText alone would leave the old caption as the accessible name.
void CalcButton::setCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption);
}

void CalcButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    emit copyPressed();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace ferolim
