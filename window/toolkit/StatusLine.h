// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ferolim {

// A line that tells how the last action went ("5 Schüler eingefügt"). A screen reader finds it
// as a status bar with a text, is told of each change of the text, and hears the new text at
// once, wherever the focus is.
class StatusLine : public QLabel {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* parent);
  // Shows the text; a changed one is announced.
  void setStatus(const QString& text);
};

}  // namespace ferolim
