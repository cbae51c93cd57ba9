// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the weighted points calculation, against a reference that forms everything a
// second time: the tokens from lists, the typed weight by its rule and all arithmetic with MPFR
// (mpfr_reference.h), the texts by hand (reference.h). What must hold:
// - the refused fields are exactly those the rules refuse, in the order the page reads them, each
//   with its rule: the weight radio value outside its choices, a typed weight that is no number,
//   below 0 % or above 100 %; the exam text empty or not a points token; each other mark text
//   that is not empty and not a points token; no other mark at all;
// - on error no result field is written; otherwise the three texts are those made from the
//   average and the weighted value (products and sum with a 64-bit significand, rounded once to
//   a double), over the whole range of accepted weights.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/calculations.h"
#include "expected_reasons.h"
#include "mpfr_reference.h"
#include "reference.h"
#include "text_source.h"

namespace {

using ferolim::KlausurWichtung;
using ferolim::fuzz::MarkKind;

std::string describe(const ferolim::PunkteWEingabe& in, std::string_view separator) {
  std::string text = "Rechne_Punkte_W: exam \"" + in.klausur + "\", weight choice " +
                     std::to_string(static_cast<int>(in.wichtung)) + ", weight text \"" +
                     in.wichtungText + "\", separator \"" + std::string(separator) +
                     "\", other marks";
  text += ferolim::fuzz::describeFilled(in.sonstigePunkte, "P");
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string_view separator = ferolim::fuzz::kSeparators[input.ConsumeIntegralInRange(0, 2)];
  const bool noisy = input.ConsumeBool();
  ferolim::PunkteWEingabe in;
  in.klausur = ferolim::fuzz::consumeFieldText(input, MarkKind::Points, noisy);
  in.wichtung = static_cast<KlausurWichtung>(input.ConsumeIntegralInRange(0, 3));  // 3: none
  in.wichtungText = ferolim::fuzz::consumeWeightText(input);
  for (auto& text : in.sonstigePunkte)
    text = ferolim::fuzz::consumeFieldText(input, MarkKind::Points, noisy);

  const ferolim::PunkteWErgebnis out = ferolim::Rechne_Punkte_W(in, separator);
  const std::string detail = describe(in, separator);

  // The expected reasons, in the page's order.
  using ferolim::FehlerRegel;
  using ferolim::FeldRolle;
  ferolim::fuzz::ExpectedReasons expected(ferolim::Seite::Punkte_W);
  double weight = 0.0;
  switch (in.wichtung) {
    case KlausurWichtung::W40:
      weight = 0.4;
      break;
    case KlausurWichtung::W50:
      weight = 0.5;
      break;
    case KlausurWichtung::Andere:
      weight = expected.typedWeight(in.wichtungText, separator,
                                    ferolim::fuzz::ExpectedReasons::Limit::UpTo);
      break;
    default:
      expected.refuse(FeldRolle::Keins, 0, "", FehlerRegel::KeineAuswahl);
  }
  const auto exam = ferolim::fuzz::referencePoints(in.klausur);
  if (in.klausur.empty())
    expected.refuse(FeldRolle::Klausur, 0, in.klausur, FehlerRegel::LeereKlausur);
  else if (!exam)
    expected.refuse(FeldRolle::Klausur, 0, in.klausur, FehlerRegel::KeinePunkte);
  const ferolim::fuzz::MarkSum marks = expected.otherMarks(
      in.sonstigePunkte, ferolim::fuzz::referencePoints, FehlerRegel::KeinePunkte);
  bool pageEmpty = in.klausur.empty();
  for (const std::string& text : in.sonstigePunkte)
    pageEmpty = pageEmpty && text.empty();
  if (pageEmpty)
    expected.emptyPageFirst();

  expected.check(out.fehler, detail);
  if (!expected.empty()) {
    FEROLIM_CHECK(!out.pDurchschnitt && !out.punkteDurchschnitt && !out.punkte,
                  detail + ": a result field written on error");
    return 0;
  }

  const double average = ferolim::fuzz::mpfrAverage(marks.total, marks.count);
  FEROLIM_CHECK(
      out.pDurchschnitt == " " + ferolim::fuzz::referenceAverageText(average, 5, separator),
      detail + ": average of the other marks");
  const double weighted =
      ferolim::fuzz::mpfrWeighted(*exam, weight, average, ferolim::fuzz::mpfrRest(weight));
  FEROLIM_CHECK(
      out.punkteDurchschnitt == "  " + ferolim::fuzz::referenceAverageText(weighted, 4, separator),
      detail + ": weighted points value");
  FEROLIM_CHECK(out.punkte == ferolim::fuzz::referenceWholePointsText(weighted),
                detail + ": whole points");
  return 0;
}
