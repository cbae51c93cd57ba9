// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/CalcButton.h"

#include <QKeyEvent>

#include "window/toolkit/Accessibility.h"
#include "window/toolkit/Focus.h"

namespace ferolim {

namespace {

// A reader hears the caption without its mnemonic's "&" ("&&" is one "&").
QString withoutMnemonic(const QString& caption) {
  QString name;
  for (qsizetype at = 0; at < caption.size(); ++at) {
    // Skips the marker and takes the character after it unchecked: "&Neu" gives "Neu", "A && B"
    // gives "A & B". An "&" at the very end has nothing to mark and stays.
    if (caption[at] == QLatin1Char('&') && at + 1 < caption.size()) {
      ++at;
    }
    name += caption[at];
  }
  return name;
}

}  // namespace

CalcButton::CalcButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Without auto-default QPushButton does not click on Enter by itself; keyPressEvent does it.
  setAutoDefault(false);
  setDefault(false);
  setTabStop(this, true);
  setAccessibleName(withoutMnemonic(caption));
}

void CalcButton::setCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(withoutMnemonic(caption));
}

void CalcButton::setOutcome(const QString& outcome) {
  setAccessibleDescription(outcome);
  // An empty outcome clears the description silently, since announce ignores an empty text.
  announce(this, outcome.section(QLatin1Char('\n'), 0, 0));
}

void CalcButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    // Only reports the key: whoever is connected decides what is copied.
    emit copyPressed();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace ferolim
