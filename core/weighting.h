#pragma once

namespace ferolim {

// The weighted value of the two weighted pages: a * w + b * r, where both products and their sum
// are formed with a 64-bit significand and the sum is then rounded once to a double. Plain double
// arithmetic gives other bits for some marks, and with them other whole marks and tie texts.
double GewichteterWert(double a, double w, double b, double r);

}  // namespace ferolim
