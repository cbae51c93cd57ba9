// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace ferolim {

// A calculate button: no default button; Enter (and Space) press it while it has the focus.
// Its accessible name follows its caption.
class CalcButton : public QPushButton {
  Q_OBJECT
 public:
  CalcButton(const QString& caption, QWidget* parent);
  void setCaption(const QString& caption);
  // The outcome of the button's last press as its accessible description ("" for none): its
  // first line, the results or the error's reason, is announced at once, since the button keeps
  // the focus and a reader would not say it by itself.
  void setOutcome(const QString& outcome);

 signals:
  // Ctrl+C (or the platform's copy key) while the button has the focus.
  void copyPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ferolim
