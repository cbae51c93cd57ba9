// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/weighting.h"

#include "core/extended.h"

namespace ferolim {

double GewichteterWert(double a, double w, double b, double r) {
  // The products stay `Extended` until the sum is formed; converting either to double earlier
  // would add a rounding. Averages 2 and 3 with weights 0.25 and 0.75 give 2.75.
  const Extended first = Extended::fromDouble(a) * Extended::fromDouble(w);
  const Extended second = Extended::fromDouble(b) * Extended::fromDouble(r);
  return (first + second).toDouble();
}

double RestWichtung(double w) {
  // Subtracts by adding the negated weight: 0.25 gives 0.75.
  return Extended::sumToDouble(Extended::fromWholeNumber(1), -Extended::fromDouble(w));
}

double Durchschnittswert(unsigned total, unsigned count) {
  return Extended::quotientToDouble(Extended::fromWholeNumber(total),
                                    Extended::fromWholeNumber(count));
}

}  // namespace ferolim
