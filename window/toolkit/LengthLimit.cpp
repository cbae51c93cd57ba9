// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/LengthLimit.h"

#include "window/toolkit/Focus.h"

namespace ferolim {

LengthLimit::LengthLimit(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State LengthLimit::validate(QString& input, int& position) const {
  if (!binding_) {
    return Acceptable;
  }
  int overshoot = characterCount(input) - maxLength_;
  // What was just typed or pasted ends at the cursor: drop its tail, whole characters only.
  while (overshoot > 0 && position > 0) {
    int start = position - 1;
    if (start > 0 && input.at(start).isLowSurrogate() && input.at(start - 1).isHighSurrogate()) {
      --start;
    }
    input.remove(start, position - start);
    position = start;
    --overshoot;
  }
  while (overshoot > 0) {  // cursor at the start: cut from the end
    input.chop(input.size() >= 2 && input.back().isLowSurrogate() ? 2 : 1);
    --overshoot;
  }
  return Acceptable;
}

}  // namespace ferolim
