// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ferolim {

// The read-only Info text: scrolled with its scroll bar or the wheel only, never focused, no
// text cursor, no selection.
class InfoMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit InfoMemo(QWidget* parent);

 protected:
  bool viewportEvent(QEvent* event) override;
};

}  // namespace ferolim
