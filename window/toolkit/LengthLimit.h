// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

namespace ferolim {

// Bounds what the user types or pastes into an edit field, and only that: Qt runs a validator
// on every change, the program's own setText included, so the limit binds only while the field
// handles the user's input. A paste that does not fit is cut to fit by dropping the overshoot
// just before the cursor, as a native edit control does.
class LengthLimit : public QValidator {
  Q_OBJECT
 public:
  LengthLimit(int maxLength, QObject* parent);
  State validate(QString& input, int& position) const override;
  int maxLength() const { return maxLength_; }
  void setBinding(bool binding) { binding_ = binding; }
  bool binding() const { return binding_; }

 private:
  int maxLength_;
  bool binding_ = false;
};

}  // namespace ferolim
