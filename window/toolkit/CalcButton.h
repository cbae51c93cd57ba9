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

 signals:
  // Ctrl+C (or the platform's copy key) while the button has the focus.
  void copyPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ferolim
