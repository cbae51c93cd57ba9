// Fuzz target for the weighted grade calculation. The error flag must be set exactly when one of
// the error conditions holds:
// - with at least one class test: a shown class-test text empty or not a grade, the typed weight
//   not accepted by its reader, or a weight below 0 % or of 100 % and more;
// - any other-grade text that is not empty and not a grade;
// - no other grade at all.
// On error no result field is written and the reasons are given. Otherwise every result
// text is the one made from the averages and the weighted grade formed as the page's rules say
// (products and sum with a 64-bit significand, rounded once to a double).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/calculations.h"
#include "core/result_texts.h"
#include "core/tokens.h"
#include "core/weighting.h"
#include "reference.h"
#include "text_source.h"

// The reference forms the weighted value in long double, which has the 64-bit significand the
// rules ask for on x86-64, the machines the fuzz targets run on.
static_assert(std::numeric_limits<long double>::digits == 64, "needs the x87 long double");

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
  in.anzahlKlassenarbeiten = input.ConsumeIntegralInRange(0, 4);
  in.wichtung = static_cast<KlassenarbeitWichtung>(input.ConsumeIntegralInRange(0, 5));
  in.wichtungText = ferolim::fuzz::consumeWeightText(input);
  for (auto& text : in.klassenarbeiten)
    text = ferolim::fuzz::consumeFieldText(input, MarkKind::Grade, noisy);
  for (auto& text : in.sonstigeNoten)
    text = ferolim::fuzz::consumeFieldText(input, MarkKind::Grade, noisy);

  const ferolim::NotenWErgebnis out = ferolim::Rechne_Noten_W(in, separator);
  const std::string detail = describe(in, separator);

  // The expected outcome, condition by condition.
  const int n = in.anzahlKlassenarbeiten;
  bool error = false;
  double weight = 0.0;
  double rest = 1.0;
  unsigned classTestTotal = 0;
  if (n >= 1) {
    if (in.wichtung == KlassenarbeitWichtung::Andere) {
      bool readerFailed = false;
      ferolim::WichtungAusText(in.wichtungText, weight, readerFailed, separator);
      error |= readerFailed;
    } else {
      weight = fixedWeight(in.wichtung);
    }
    error |= weight < 0.0 || weight >= 1.0;
    rest = ferolim::RestWichtung(weight);
    for (int i = 0; i < n; ++i) {
      const auto grade = ferolim::fuzz::referenceGrade(in.klassenarbeiten[i]);
      if (grade)
        classTestTotal += *grade;
      else
        error = true;  // empty or not a grade
    }
  }
  const ferolim::fuzz::MarkSum grades =
      ferolim::fuzz::sumMarks(in.sonstigeNoten, ferolim::fuzz::referenceGrade);
  error |= grades.invalid || grades.count == 0;

  FEROLIM_CHECK(out.hatFehler() == error, detail + (error ? ": error missed" : ": false error"));
  if (error) {
    FEROLIM_CHECK(!out.kDurchschnitt && !out.lDurchschnitt && !out.notenDurchschnitt && !out.note,
                  detail + ": a result field written on error");
    return 0;
  }

  const double gradeAverage = static_cast<double>(grades.total) / grades.count;
  const std::string gradeText = " " + ferolim::DurchschnittText(gradeAverage, 4, separator);
  FEROLIM_CHECK(out.lDurchschnitt == gradeText, detail + ": other grades' average");
  if (n == 0) {
    FEROLIM_CHECK(!out.kDurchschnitt, detail + ": class-test average written with none");
    FEROLIM_CHECK(out.notenDurchschnitt == gradeText, detail + ": weighted grade with none");
    FEROLIM_CHECK(out.note == ferolim::GanzeNoteText(gradeAverage), detail + ": whole grade");
    return 0;
  }
  const double classTestAverage = static_cast<double>(classTestTotal) / n;
  FEROLIM_CHECK(
      out.kDurchschnitt == " " + ferolim::DurchschnittText(classTestAverage, 4, separator),
      detail + ": class-test average");
  const double weighted = static_cast<double>(static_cast<long double>(classTestAverage) * weight +
                                              static_cast<long double>(gradeAverage) * rest);
  // Typed weights far outside 0 to 99 % give values no result text is made for; only the error
  // flag and the absence of a crash count there.
  if (!std::isfinite(weighted) || std::fabs(weighted) >= 99.0)
    return 0;
  FEROLIM_CHECK(out.notenDurchschnitt == "  " + ferolim::DurchschnittText(weighted, 4, separator),
                detail + ": weighted grade");
  if (weighted > -1.5 && weighted < 9.5)
    FEROLIM_CHECK(out.note == ferolim::GanzeNoteText(weighted), detail + ": whole grade");
  return 0;
}
