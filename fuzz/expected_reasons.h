// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The refusals a weighted page is expected to show, collected in the page's reading order by the
// fuzz targets of both weighted pages, so that the rules the two pages share are written once.

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/fehler.h"
#include "mpfr_reference.h"
#include "reference.h"

namespace ferolim::fuzz {

class ExpectedReasons {
 public:
  explicit ExpectedReasons(Seite seite) : seite_(seite) {}

  void refuse(FeldRolle rolle, std::size_t nummer, const std::string& text, FehlerRegel regel) {
    reasons_.push_back({rolle, static_cast<int>(nummer), text, regel, seite_});
  }

  // The weight a typed weight text stands for, refusing it when it is no number or negative,
  // and when it reaches `limit` (the class tests' weight must stay below 100 %) or exceeds it
  // (the exam's weight may be all of the mark).
  enum class Limit { Below, UpTo };
  double typedWeight(const std::string& text, std::string_view separator, Limit limit) {
    const auto scanned = scanWeightText(text, separator);
    const double weight = scanned ? mpfrWeight(*scanned) : HUGE_VAL;
    if (std::isinf(weight))
      refuse(FeldRolle::Wichtung, 0, text, FehlerRegel::WichtungKeineZahl);
    else if (weight < 0.0)
      refuse(FeldRolle::Wichtung, 0, text, FehlerRegel::WichtungNegativ);
    else if (limit == Limit::Below ? weight >= 1.0 : weight > 1.0)
      refuse(FeldRolle::Wichtung, 0, text, FehlerRegel::WichtungZuGross);
    return weight;
  }

  // The other marks: each text that is neither empty nor a mark is refused, then the page when
  // none is filled in. Returns their sum.
  template <typename Texts, typename Reader>
  MarkSum otherMarks(const Texts& texts, Reader reader, FehlerRegel notAMark) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (!texts[i].empty() && !reader(texts[i]))
        refuse(FeldRolle::SonstigeLeistung, i + 1, texts[i], notAMark);
    const MarkSum sum = sumMarks(texts, reader);
    if (sum.count == 0)
      refuse(FeldRolle::Keins, 0, "", FehlerRegel::KeineEingabe);
    return sum;
  }

  // An empty page says so before anything else.
  void emptyPageFirst() {
    reasons_.insert(reasons_.begin(), {FeldRolle::Keins, 0, "", FehlerRegel::LeereSeite, seite_});
  }

  // Checks the reasons the page gave against these.
  void check(const std::vector<Fehlerstelle>& given, const std::string& detail) const {
    FEROLIM_CHECK(given == reasons_, detail + ": reasons " + describeReasons(given) +
                                         " instead of " + describeReasons(reasons_));
  }

  bool empty() const { return reasons_.empty(); }

 private:
  Seite seite_;
  std::vector<Fehlerstelle> reasons_;
};

}  // namespace ferolim::fuzz
