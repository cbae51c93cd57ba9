// Fuzz target for the weighted points calculation. The error flag must be set exactly when one of
// the error conditions holds: the exam text empty or not a points token, the typed weight not
// accepted by its reader, a weight below 0 % or above 100 %, any other mark text that is not empty
// and not a points token, or no other mark at all. On error no result field is written and the
// reasons are given; otherwise the three texts are those made from the
// average and the weighted value formed as the page's rules say.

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
  in.wichtung = static_cast<KlausurWichtung>(input.ConsumeIntegralInRange(0, 2));
  in.wichtungText = ferolim::fuzz::consumeWeightText(input);
  for (auto& text : in.sonstigePunkte)
    text = ferolim::fuzz::consumeFieldText(input, MarkKind::Points, noisy);

  const ferolim::PunkteWErgebnis out = ferolim::Rechne_Punkte_W(in, separator);
  const std::string detail = describe(in, separator);

  bool error = false;
  const auto exam = ferolim::fuzz::referencePoints(in.klausur);
  error |= !exam;
  double weight = 0.0;
  switch (in.wichtung) {
    case KlausurWichtung::W40:
      weight = 0.4;
      break;
    case KlausurWichtung::W50:
      weight = 0.5;
      break;
    case KlausurWichtung::Andere: {
      bool readerFailed = false;
      ferolim::WichtungAusText(in.wichtungText, weight, readerFailed, separator);
      error |= readerFailed;
      break;
    }
  }
  error |= weight < 0.0 || weight > 1.0;
  const double rest = ferolim::RestWichtung(weight);
  const ferolim::fuzz::MarkSum marks =
      ferolim::fuzz::sumMarks(in.sonstigePunkte, ferolim::fuzz::referencePoints);
  error |= marks.invalid || marks.count == 0;

  FEROLIM_CHECK(out.hatFehler() == error, detail + (error ? ": error missed" : ": false error"));
  if (error) {
    FEROLIM_CHECK(!out.pDurchschnitt && !out.punkteDurchschnitt && !out.punkte,
                  detail + ": a result field written on error");
    return 0;
  }

  const double average = static_cast<double>(marks.total) / marks.count;
  FEROLIM_CHECK(out.pDurchschnitt == " " + ferolim::DurchschnittText(average, 5, separator),
                detail + ": average of the other marks");
  const double weighted = static_cast<double>(static_cast<long double>(*exam) * weight +
                                              static_cast<long double>(average) * rest);
  // Typed weights far outside 0 to 99 % give values no result text is made for; only the error
  // flag and the absence of a crash count there.
  if (!std::isfinite(weighted) || std::fabs(weighted) >= 99.0)
    return 0;
  FEROLIM_CHECK(out.punkteDurchschnitt == "  " + ferolim::DurchschnittText(weighted, 4, separator),
                detail + ": weighted points value");
  if (weighted > -1.5 && weighted < 99.5)
    FEROLIM_CHECK(out.punkte == ferolim::GanzePunkteText(weighted), detail + ": whole points");
  return 0;
}
