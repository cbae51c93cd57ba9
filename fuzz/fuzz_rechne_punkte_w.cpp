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
  std::vector<ferolim::Fehlerstelle> expected;
  using ferolim::FeldRolle;
  const auto refuse = [&](FeldRolle rolle, std::size_t nummer, const std::string& text,
                          FehlerRegel regel) {
    expected.push_back({rolle, static_cast<int>(nummer), text, regel, ferolim::Seite::Punkte_W});
  };
  double weight = 0.0;
  switch (in.wichtung) {
    case KlausurWichtung::W40:
      weight = 0.4;
      break;
    case KlausurWichtung::W50:
      weight = 0.5;
      break;
    case KlausurWichtung::Andere: {
      const auto scanned = ferolim::fuzz::scanWeightText(in.wichtungText, separator);
      weight = scanned ? ferolim::fuzz::mpfrWeight(*scanned) : HUGE_VAL;
      if (std::isinf(weight))
        refuse(FeldRolle::Wichtung, 0, in.wichtungText, FehlerRegel::WichtungKeineZahl);
      else if (weight < 0.0)
        refuse(FeldRolle::Wichtung, 0, in.wichtungText, FehlerRegel::WichtungNegativ);
      else if (weight > 1.0)
        refuse(FeldRolle::Wichtung, 0, in.wichtungText, FehlerRegel::WichtungZuGross);
      break;
    }
    default:
      refuse(FeldRolle::Keins, 0, "", FehlerRegel::KeineAuswahl);
  }
  const auto exam = ferolim::fuzz::referencePoints(in.klausur);
  if (in.klausur.empty())
    refuse(FeldRolle::Klausur, 0, in.klausur, FehlerRegel::LeereKlausur);
  else if (!exam)
    refuse(FeldRolle::Klausur, 0, in.klausur, FehlerRegel::KeinePunkte);
  for (std::size_t i = 0; i < in.sonstigePunkte.size(); ++i) {
    const std::string& text = in.sonstigePunkte[i];
    if (!text.empty() && !ferolim::fuzz::referencePoints(text))
      refuse(FeldRolle::SonstigeLeistung, i + 1, text, FehlerRegel::KeinePunkte);
  }
  const ferolim::fuzz::MarkSum marks =
      ferolim::fuzz::sumMarks(in.sonstigePunkte, ferolim::fuzz::referencePoints);
  if (marks.count == 0)
    refuse(FeldRolle::Keins, 0, "", FehlerRegel::KeineEingabe);
  bool pageEmpty = in.klausur.empty();
  for (const std::string& text : in.sonstigePunkte)
    pageEmpty = pageEmpty && text.empty();
  if (pageEmpty)
    expected.insert(expected.begin(),
                    {FeldRolle::Keins, 0, "", FehlerRegel::LeereSeite, ferolim::Seite::Punkte_W});

  FEROLIM_CHECK(out.fehler == expected,
                detail + ": reasons " + ferolim::fuzz::describeReasons(out.fehler) +
                    " instead of " + ferolim::fuzz::describeReasons(expected));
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
