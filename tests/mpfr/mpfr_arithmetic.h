// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GNU MPFR for the checks that redo the core's arithmetic independently of it (the exhaustive
// cross-check and the fuzz targets): an owning MPFR number and the exact operations of the
// rules, each rounded once to a double.

#include <mpfr.h>

namespace ferolim::reference {

// An MPFR number, with a 64-bit significand unless told otherwise.
class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t precision = 64) { mpfr_init2(value_, precision); }
  ~Mpfr() { mpfr_clear(value_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// Exponents far beyond a double's, so that no intermediate value of these rules over- or
// underflows inside MPFR; the double range is applied when a value is turned into a double.
inline void widenMpfrExponents() {
  static const bool done = [] {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return true;
  }();
  (void)done;
}

// total / count rounded once to a double.
inline double mpfrAverage(long total, long count) {
  widenMpfrExponents();
  Mpfr quotient(53);
  mpfr_set_si(quotient.get(), total, MPFR_RNDN);
  mpfr_div_si(quotient.get(), quotient.get(), count, MPFR_RNDN);
  return mpfr_get_d(quotient.get(), MPFR_RNDN);
}

// 1 - w rounded once to a double.
inline double mpfrRest(double w) {
  widenMpfrExponents();
  Mpfr rest(53);
  mpfr_set_d(rest.get(), w, MPFR_RNDN);
  mpfr_ui_sub(rest.get(), 1, rest.get(), MPFR_RNDN);
  return mpfr_get_d(rest.get(), MPFR_RNDN);
}

}  // namespace ferolim::reference
