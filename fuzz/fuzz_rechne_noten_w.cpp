// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the weighted grade calculation, against a reference that forms everything a
// second time: the tokens from lists, the typed weight by its rule and all arithmetic with MPFR
// (mpfr_reference.h), the texts by hand (reference.h). What must hold:
// - the refused fields are exactly those the rules refuse, in the order the page reads them, each
//   with its rule: the count or weight radio value outside its choices; with at least one class
//   test, a typed weight that is no number, below 0 % or of 100 % and more, and each shown
//   class-test text that is empty or not a grade; each other-grade text that is not empty and not
//   a grade; no other grade at all;
// - on error no result field is written; otherwise every result text is the one made from the
//   averages and the weighted grade (products and sum with a 64-bit significand, rounded once to
//   a double), over the whole range of accepted weights.

#include <algorithm>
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

using ferolim::KlassenarbeitWichtung;
using ferolim::fuzz::MarkKind;

double fixedWeight(KlassenarbeitWichtung choice) {
  switch (choice) {
    case KlassenarbeitWichtung::W20:
      return 0.2;
    case KlassenarbeitWichtung::W25:
      return 0.25;
    case KlassenarbeitWichtung::W30:
      return 0.3;
    case KlassenarbeitWichtung::W35:
      return 0.35;
    case KlassenarbeitWichtung::W40:
      return 0.4;
    case KlassenarbeitWichtung::Andere:
      break;
  }
  return 0.0;
}

std::string describe(const ferolim::NotenWEingabe& in, std::string_view separator) {
  std::string text = "Rechne_Noten_W: class tests " + std::to_string(in.anzahlKlassenarbeiten) +
                     ", weight choice " + std::to_string(static_cast<int>(in.wichtung)) +
                     ", weight text \"" + in.wichtungText + "\", separator \"" +
                     std::string(separator) + "\", class-test texts";
  for (const auto& t : in.klassenarbeiten)
    text += " \"" + t + "\"";
  text += ", other grades";
  text += ferolim::fuzz::describeFilled(in.sonstigeNoten, "L");
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string_view separator = ferolim::fuzz::kSeparators[input.ConsumeIntegralInRange(0, 2)];
  const bool noisy = input.ConsumeBool();
  ferolim::NotenWEingabe in;
  in.anzahlKlassenarbeiten = input.ConsumeIntegralInRange(0, 5);  // 5: no radio button
  in.wichtung = static_cast<KlassenarbeitWichtung>(input.ConsumeIntegralInRange(0, 6));
  in.wichtungText = ferolim::fuzz::consumeWeightText(input);
  for (auto& text : in.klassenarbeiten)
    text = ferolim::fuzz::consumeFieldText(input, MarkKind::Grade, noisy);
  for (auto& text : in.sonstigeNoten)
    text = ferolim::fuzz::consumeFieldText(input, MarkKind::Grade, noisy);

  const ferolim::NotenWErgebnis out = ferolim::Rechne_Noten_W(in, separator);
  const std::string detail = describe(in, separator);

  // The expected reasons, in the page's order.
  using ferolim::FehlerRegel;
  using ferolim::FeldRolle;
  ferolim::fuzz::ExpectedReasons expected(ferolim::Seite::Noten_W);
  const int n = in.anzahlKlassenarbeiten;
  double weight = 0.0;
  int classTestTotal = 0;
  if (n > 4) {
    expected.refuse(FeldRolle::Keins, 0, "", FehlerRegel::KeineAuswahl);
  } else if (n >= 1) {
    if (in.wichtung == KlassenarbeitWichtung::Andere) {
      weight = expected.typedWeight(in.wichtungText, separator,
                                    ferolim::fuzz::ExpectedReasons::Limit::Below);
    } else if (static_cast<int>(in.wichtung) > 5) {
      expected.refuse(FeldRolle::Keins, 0, "", FehlerRegel::KeineAuswahl);
    } else {
      weight = fixedWeight(in.wichtung);
    }
    for (int i = 0; i < n; ++i) {
      const std::string& text = in.klassenarbeiten[i];
      const auto grade = ferolim::fuzz::referenceGrade(text);
      if (text.empty())
        expected.refuse(FeldRolle::Klassenarbeit, std::size_t(i) + 1, text,
                        FehlerRegel::LeereKlassenarbeit);
      else if (!grade)
        expected.refuse(FeldRolle::Klassenarbeit, std::size_t(i) + 1, text, FehlerRegel::KeineNote);
      else
        classTestTotal += *grade;
    }
  }
  const ferolim::fuzz::MarkSum grades =
      expected.otherMarks(in.sonstigeNoten, ferolim::fuzz::referenceGrade, FehlerRegel::KeineNote);
  bool pageEmpty = true;
  for (int i = 0; i < std::clamp(n, 0, 4); ++i)
    pageEmpty = pageEmpty && in.klassenarbeiten[std::size_t(i)].empty();
  for (const std::string& text : in.sonstigeNoten)
    pageEmpty = pageEmpty && text.empty();
  if (pageEmpty)
    expected.emptyPageFirst();

  expected.check(out.fehler, detail);
  if (!expected.empty()) {
    FEROLIM_CHECK(!out.kDurchschnitt && !out.lDurchschnitt && !out.notenDurchschnitt && !out.note,
                  detail + ": a result field written on error");
    return 0;
  }

  const double gradeAverage = ferolim::fuzz::mpfrAverage(grades.total, grades.count);
  const std::string gradeText =
      " " + ferolim::fuzz::referenceAverageText(gradeAverage, 4, separator);
  FEROLIM_CHECK(out.lDurchschnitt == gradeText, detail + ": other grades' average");
  if (n == 0) {
    FEROLIM_CHECK(!out.kDurchschnitt, detail + ": class-test average written with none");
    FEROLIM_CHECK(out.notenDurchschnitt == gradeText, detail + ": weighted grade with none");
    FEROLIM_CHECK(out.note == ferolim::fuzz::referenceWholeGradeText(gradeAverage),
                  detail + ": whole grade");
    return 0;
  }
  const double classTestAverage = ferolim::fuzz::mpfrAverage(classTestTotal, n);
  FEROLIM_CHECK(out.kDurchschnitt ==
                    " " + ferolim::fuzz::referenceAverageText(classTestAverage, 4, separator),
                detail + ": class-test average");
  const double weighted = ferolim::fuzz::mpfrWeighted(classTestAverage, weight, gradeAverage,
                                                      ferolim::fuzz::mpfrRest(weight));
  FEROLIM_CHECK(
      out.notenDurchschnitt == "  " + ferolim::fuzz::referenceAverageText(weighted, 4, separator),
      detail + ": weighted grade");
  FEROLIM_CHECK(out.note == ferolim::fuzz::referenceWholeGradeText(weighted),
                detail + ": whole grade");
  return 0;
}
