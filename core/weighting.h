// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ferolim {

// The weighted value of the two weighted pages: a * w + b * r, where both products and their sum
// are formed with a 64-bit significand and the sum is then rounded once to a double. Plain double
// arithmetic gives other bits for some marks, and with them other whole marks and tie texts.
double GewichteterWert(double a, double w, double b, double r);

// The rest weight 1 - w, exact and rounded once to a double. Written as 1.0 - w it would depend on
// the compiler: x87 arithmetic rounds it to 64 bits first and then to 53, which gives another
// double for some typed weights.
double RestWichtung(double w);

// The average total / count (count not zero), rounded once to a double, for the same reason.
double Durchschnittswert(unsigned total, unsigned count);

}  // namespace ferolim
